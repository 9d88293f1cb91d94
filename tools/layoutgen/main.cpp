#include "LayoutBinding.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <stdexcept>

// layoutgen <layout> <header>: writes the header that gives the screen of a
// stored layout its control fields and binds them and its handlers.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        err << "usage: layoutgen <layout> <header>\n";
        return 2;
    }
    try {
        const QByteArray header = LayoutBinding(arguments.at(1)).header().toUtf8();
        // An unchanged header is left alone, so moving a control rebuilds no code.
        QFile written(arguments.at(2));
        if (written.open(QIODevice::ReadOnly) && written.readAll() == header)
            return 0;
        QSaveFile file(arguments.at(2));
        if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size() || !file.commit())
            throw std::runtime_error((arguments.at(2) + QStringLiteral(": cannot be written")).toStdString());
    } catch (const std::exception& error) {
        err << "layoutgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
