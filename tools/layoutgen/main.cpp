#include "LayoutBinding.h"
#include "LayoutReader.h"
#include "Palette.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <stdexcept>

// layoutgen <layout> <header> <source folder>: writes the header that gives
// the screen of a stored layout its control fields and connects its
// handlers. A layout the program would refuse stops the build (status 1)
// with the layout file and the control named; the header is then left alone.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        err << "usage: layoutgen <layout> <header> <source folder>\n";
        return 2;
    }
    // The layouts name the course's colours and the pictures of its source folder.
    InstallCourseColors();
    LayoutReader::SetResourceRoot(arguments.at(3) + QLatin1Char('/'));
    try {
        const QByteArray header = LayoutBinding(arguments.at(1)).header().toUtf8();
        // An unchanged header is left alone, so moving a control rebuilds no code.
        QFile written(arguments.at(2));
        if (written.open(QIODevice::ReadOnly) && written.readAll() == header)
            return 0;
        QSaveFile file(arguments.at(2));
        if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size() || !file.commit())
            throw std::runtime_error((arguments.at(2) + QStringLiteral(": cannot be written")).toStdString());
    } catch (const ELayoutError& error) {
        err << "layoutgen: " << arguments.at(1) << ": " << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        err << "layoutgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
