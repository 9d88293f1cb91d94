// capitol-check [FOLDER] [--pictures DIR]: what every screen of the course
// will show of the content files in FOLDER (the current folder by default,
// where the course is started), built from the course's own screens with no
// display. Exit status 0 when nothing is cut off, missing or mis-encoded, 1
// when something is, 2 when the check cannot run.
#include "ContentCheck.h"
#include "CourseStart.h"
#include "ReportText.h"
#include "ScreenPictures.h"
#include "TApplication.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace {

constexpr int CannotRun = 2;

const char Usage[] = "usage: capitol-check [FOLDER] [--pictures DIR]\n"
                     "Checks the course's content files in FOLDER (the current folder by default): what each\n"
                     "screen shows of them, what it cuts off, how each file is encoded, how the answer keys\n"
                     "are numbered and whether the listening track opens. --pictures DIR writes a picture of\n"
                     "every screen with a problem, marked, and one of all the screens.\n"
                     "Exit status: 0 no problem, 1 problems found, 2 the check could not run.\n";

struct Arguments
{
    QString folder = QStringLiteral(".");
    std::optional<QString> pictures;
    bool help = false;
};

std::optional<Arguments> ReadArguments(int argc, char** argv)
{
    Arguments arguments;
    bool folderGiven = false;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            arguments.help = true;
        else if (argument == QLatin1String("--pictures") && i + 1 < argc)
            arguments.pictures = QString::fromLocal8Bit(argv[++i]);
        else if (argument.startsWith(QLatin1String("--pictures=")))
            arguments.pictures = argument.mid(int(std::strlen("--pictures=")));
        else if (!argument.startsWith(QLatin1Char('-')) && !folderGiven)
            arguments.folder = argument, folderGiven = true;
        else
            return std::nullopt;
    }
    return arguments;
}

// The report stands alone on the terminal: Qt's notes on screens drawn off
// any display (no window to raise, no runtime folder) are left out, and only
// its errors are passed on.
void ErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

int Fail(const QString& message)
{
    std::fprintf(stderr, "capitol-check: %s\n", message.toLocal8Bit().constData());
    return CannotRun;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::optional<Arguments> arguments = ReadArguments(argc, argv);
    if (!arguments || arguments->help) {
        std::fputs(Usage, arguments ? stdout : stderr);
        return arguments ? 0 : CannotRun;
    }
    const QFileInfo folder(arguments->folder);
    if (!folder.isDir())
        return Fail(QStringLiteral("%1 is not a folder").arg(arguments->folder));
    const QDir commandFolder = QDir::current();
    const QString pictures = arguments->pictures ? QFileInfo(*arguments->pictures).absoluteFilePath() : QString();
    if (!QDir::setCurrent(folder.absoluteFilePath()))
        return Fail(QStringLiteral("cannot work in %1").arg(arguments->folder));

    // The screens are made and drawn off any display, unless a platform is asked for.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(ErrorsOnly);
    PrepareScreens();
    const std::unique_ptr<TApplication> application = StartCourse(argc, argv);
    // The course hands SIGTERM to its event loop; the check runs none, so it
    // ends on the signal as a command does.
    std::signal(SIGTERM, SIG_DFL);
    const ContentReport report = CheckContent(commandFolder);
    QTextStream out(stdout);
    WriteReport(report, QDir::current().absolutePath(), out);
    if (arguments->pictures) {
        try {
            const QStringList written = WritePictures(report, pictures);
            out << "\nPictures: " << commandFolder.relativeFilePath(pictures) << "/ (" << written.size() << " files)\n";
        } catch (const std::runtime_error& failure) {
            out.flush();
            return Fail(QString::fromStdString(failure.what()));
        }
    }
    return report.Problems() == 0 ? 0 : 1;
}
