// Start-up: the time from starting the process to the first paint of the
// title screen and the peak memory, beside a bare Qt window on the same
// platform plugin. Each figure is the median of several fresh processes.
#include "CourseStyle.h"
#include "ErrorBox.h"
#include "ScreenSet.h"
#include "TApplication.h"
#include "TForm.h"
#include "TImage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// A clock shared by the benchmark and the processes it starts.
double MonotonicMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

long PeakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Reports once the window has painted, then ends the event loop.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            QMetaObject::invokeMethod(
                this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
    bool seen = false;
};

int Report(const char* mode, int decodedBeforePaint)
{
    std::printf("%s %.1f %ld %d\n", mode, MonotonicMilliseconds(), PeakResidentKilobytes(), decodedBeforePaint);
    return 0;
}

int RunBare(int argc, char** argv)
{
    QApplication qt(argc, argv);
    QWidget window;
    window.resize(1009, 689);
    FirstPaint paint;
    window.installEventFilter(&paint);
    window.show();
    QApplication::exec();
    return Report("bare", 0);
}

int RunCourse(int argc, char** argv)
{
    TApplication application(argc, argv);
    InstallCourseStyle();
    Application->OnException = ShowErrorBox;
    Application->Initialize();
    CreateScreens();
    int decoded = 0;
    for (const auto& form : Application->Forms()) {
        for (QWidget* control : form->Controls()) {
            if (auto* image = qobject_cast<TImage*>(control))
                decoded += image->IsDecoded();
        }
    }
    FirstPaint paint;
    Application->MainForm()->installEventFilter(&paint);
    Application->Run();
    return Report("course", decoded);
}

struct Sample
{
    double milliseconds;
    long kilobytes;
    int decoded;
};

Sample RunChild(const QString& self, const char* mode)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double started = MonotonicMilliseconds();
    child.start(self, {QString::fromLatin1(mode)});
    child.waitForFinished(60000);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 4) {
        std::fprintf(stderr, "the %s process did not report its first paint\n", mode);
        std::exit(1);
    }
    return {fields[1].toDouble() - started, fields[2].toLong(), fields[3].toInt()};
}

Sample Median(std::vector<Sample> samples)
{
    auto middle = [&](auto member) {
        std::sort(samples.begin(), samples.end(), [&](const Sample& a, const Sample& b) { return a.*member < b.*member; });
        return samples[samples.size() / 2].*member;
    };
    return {middle(&Sample::milliseconds), middle(&Sample::kilobytes), middle(&Sample::decoded)};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "bare")
        return RunBare(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "course")
        return RunCourse(argc, argv);

    // Without a display both run on the offscreen plugin; the children inherit it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The course runs in its content folder, as `make run` starts it.
    const QString self = QString::fromLocal8Bit(argv[0]);
    const QString selfPath = QFileInfo(self).absoluteFilePath();
    QDir::setCurrent(QStringLiteral(CAPITOL_CONTENT_DIR));
    constexpr int runs = 7;
    std::vector<Sample> bare, course;
    for (int i = 0; i < runs; ++i) {
        bare.push_back(RunChild(selfPath, "bare"));
        course.push_back(RunChild(selfPath, "course"));
    }
    const Sample b = Median(bare);
    const Sample c = Median(course);
    std::printf("platform plugin: %s\n", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("bare Qt window:  first paint %.1f ms, peak memory %.1f MB\n", b.milliseconds, b.kilobytes / 1024.0);
    std::printf("Capitol:         first paint %.1f ms, peak memory %.1f MB\n", c.milliseconds, c.kilobytes / 1024.0);
    std::printf("start-up ratio:  %.2f (target at most 1.5)\n", c.milliseconds / b.milliseconds);
    std::printf("pictures decoded before the first paint: %d (target 0)\n", c.decoded);
    return 0;
}
