#include "AssetGenerator.h"

#include <QGuiApplication>
#include <QTextStream>

#include <stdexcept>

// assetgen <assets folder>: redraws every picture, button face and the icon
// of the course from the folder's "src" sources, and names each file written.
int main(int argc, char* argv[])
{
    // Drawing needs fonts but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        err << "usage: assetgen <assets folder>\n";
        return 2;
    }
    try {
        const QStringList written = AssetGenerator(arguments.at(1)).run();
        for (const QString& name : written)
            out << name << '\n';
        out << "assetgen: " << written.size() << " files written to " << arguments.at(1) << '\n';
    } catch (const std::exception& error) {
        err << "assetgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
