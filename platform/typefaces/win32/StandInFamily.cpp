#include "StandInFamily.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHash>

namespace {

// The family of a font file in the "fonts" folder beside the program, loaded
// once as an application font; empty if it cannot be loaded.
QString CarriedFamily(const QString& file)
{
    static QHash<QString, QString> loaded;
    const auto found = loaded.constFind(file);
    if (found != loaded.constEnd())
        return *found;
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/") + file;
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    return *loaded.insert(file, families.value(0));
}

} // namespace

// Windows has Arial and MS Sans Serif; Monotype Corsiva comes with some
// programs only. A missing face takes the substitute the program carries, by
// the family GDI reads from the file (TeX Gyre Chorus is "TeXGyreChorus"
// there); without the file, Qt finds what it can for the substitute's name.
QString StandInFamily(const QString& typeface, const TypefaceSubstitute& substitute)
{
    if (QFontDatabase::hasFamily(typeface))
        return {};
    QString family;
    for (const QString& file : substitute.Files) {
        const QString carried = CarriedFamily(file);
        if (family.isEmpty())
            family = carried;
    }
    return family.isEmpty() ? substitute.Family : family;
}
