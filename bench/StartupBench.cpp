// Start-up and first shows, beside a bare Qt window: the time from starting
// the process to the first paint of the title screen, the peak memory by
// then, the time each other screen takes from Show to painted and flushed the
// first time, and the resident memory once every screen has been shown. The
// floor of each figure is a process that shows plain Qt windows of the same
// places and sizes. Each figure is the median of fresh processes, run in turns
// on the X11 display the benchmark is given (with its window manager) and on
// the offscreen plugin.
#include "CourseStart.h"
#include "ScreenSet.h"
#include "TApplication.h"
#include "TForm.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int Runs = 7;
// Time left between two shows, so that one window's settling is not counted
// in the next one's show; the first show comes no sooner after the first
// paint than a learner's first click could.
constexpr int SettleMs = 30;
constexpr int FirstClickMs = 300;
constexpr double FrameMs = 1000.0 / 60;
constexpr double StartupRatioTarget = 1.5;
constexpr double ResidentTargetMb = 110;

// A clock shared by the benchmark and the processes it starts.
double MonotonicMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

double PeakResidentMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double ResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// Calls back once a window has painted: when the event in which its first
// paint happened (an expose or an update request of its native window) has
// been handled, which includes the paint of every control and the flush of
// the window's backing store, before anything the program posts meanwhile.
// The paint is seen on any of the window's widgets, because a window covered
// by an opaque control gets no paint of its own.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget* window, std::function<void()> painted)
        : window(window)
        , painted(std::move(painted))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (reported)
            return false;
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window)
            seenPaint = true;
        if (watched != window->windowHandle()
            || (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest))
            return false;
        watched->event(event);
        if (seenPaint) {
            reported = true;
            painted();
        }
        return true;
    }

private:
    QWidget* window;
    std::function<void()> painted;
    bool seenPaint = false;
    bool reported = false;
};

// Shows one window after another, each once it is painted and has settled,
// then prints the first paint of the first window, the peak memory then, each
// later window's show time and the resident memory at the end.
class ShowRound
{
public:
    explicit ShowRound(std::vector<QWidget*> windows, std::function<void(QWidget*)> show)
        : windows(std::move(windows))
        , show(std::move(show))
    {
    }

    void Start()
    {
        watch = std::make_unique<FirstPaint>(windows.front(), [this] {
            std::printf("first-paint %.2f\npeak %.1f\n", MonotonicMilliseconds(), PeakResidentMb());
            QTimer::singleShot(FirstClickMs, [this] { ShowNext(); });
        });
        show(windows.front());
    }

private:
    void ShowNext()
    {
        if (++next == windows.size()) {
            std::printf("resident %.1f\n", ResidentMb());
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        QWidget* window = windows[next];
        const double shown = MonotonicMilliseconds();
        watch = std::make_unique<FirstPaint>(window, [this, window, shown] {
            std::printf("show %s %.2f\n", qPrintable(window->objectName()), MonotonicMilliseconds() - shown);
            QTimer::singleShot(SettleMs, [this] { ShowNext(); });
        });
        show(window);
    }

    std::vector<QWidget*> windows;
    std::function<void(QWidget*)> show;
    std::unique_ptr<FirstPaint> watch;
    size_t next = 0;
};

// Plain windows of the given geometries ("name x y width height" each).
int RunBare(int argc, char** argv)
{
    QApplication qt(argc, argv);
    std::vector<std::unique_ptr<QWidget>> owned;
    std::vector<QWidget*> windows;
    for (int i = 2; i + 4 < argc; i += 5) {
        owned.push_back(std::make_unique<QWidget>());
        QWidget* window = owned.back().get();
        window->setObjectName(QString::fromLocal8Bit(argv[i]));
        window->move(atoi(argv[i + 1]), atoi(argv[i + 2]));
        window->resize(atoi(argv[i + 3]), atoi(argv[i + 4]));
        windows.push_back(window);
    }
    ShowRound round(windows, [](QWidget* window) {
        window->show();
        window->raise();
        window->activateWindow();
    });
    round.Start();
    return QApplication::exec();
}

// The course as its main block starts it; the main window is shown by Run.
int RunCourse(int argc, char** argv)
{
    PrepareScreens();
    const std::unique_ptr<TApplication> application = StartCourse(argc, argv);
    CreateScreens();
    std::vector<QWidget*> windows;
    for (const auto& form : Application->Forms()) {
        form->setObjectName(form->UnitName());
        windows.push_back(form.get());
    }
    // Run shows the main window.
    ShowRound round(windows, [](QWidget* window) {
        if (window != Application->MainForm())
            static_cast<TForm*>(window)->Show();
    });
    round.Start();
    return Application->Run();
}

// Prints each screen's unit name and geometry, for the bare windows to copy.
int RunGeometry(int argc, char** argv)
{
    const std::unique_ptr<TApplication> application = StartCourse(argc, argv);
    CreateScreens();
    for (const auto& form : Application->Forms()) {
        std::printf("%s %d %d %d %d\n", qPrintable(form->UnitName()), form->x(), form->y(), form->width(),
                    form->height());
    }
    return 0;
}

struct Sample
{
    double startup = 0;
    double peak = 0;
    double resident = 0;
    std::vector<std::pair<QString, double>> shows;
};

QByteArray RunChild(const QString& self, const QString& platform, const QStringList& arguments)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, arguments);
    child.waitForFinished(120000);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "the %s process on %s failed\n", qPrintable(arguments.first()), qPrintable(platform));
        std::exit(1);
    }
    return child.readAllStandardOutput();
}

Sample Measure(const QString& self, const QString& platform, const QStringList& arguments)
{
    const double started = MonotonicMilliseconds();
    Sample sample;
    for (const QByteArray& line : RunChild(self, platform, arguments).split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.first() == "first-paint")
            sample.startup = fields[1].toDouble() - started;
        else if (fields.first() == "peak")
            sample.peak = fields[1].toDouble();
        else if (fields.first() == "resident")
            sample.resident = fields[1].toDouble();
        else if (fields.first() == "show")
            sample.shows.emplace_back(QString::fromLatin1(fields[1]), fields[2].toDouble());
    }
    return sample;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double MedianOf(const std::vector<Sample>& samples, const std::function<double(const Sample&)>& figure)
{
    std::vector<double> values;
    for (const Sample& sample : samples)
        values.push_back(figure(sample));
    return Median(values);
}

struct Platform
{
    QString plugin;
    const char* title;
    std::vector<Sample> course, bare;
};

const char* Verdict(bool met)
{
    return met ? "met" : "MISSED";
}

void PrintRow(const char* what, const std::vector<Platform>& platforms,
              const std::function<double(const Sample&)>& figure)
{
    std::printf("%-34s", what);
    for (const Platform& platform : platforms)
        std::printf("  %8.1f %8.1f %6.2f", MedianOf(platform.course, figure), MedianOf(platform.bare, figure),
                    MedianOf(platform.course, figure) / MedianOf(platform.bare, figure));
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "bare")
        return RunBare(argc, argv);
    if (mode == "course")
        return RunCourse(argc, argv);
    if (mode == "geometry")
        return RunGeometry(argc, argv);

    QCoreApplication application(argc, argv);
    const QString self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    // The course runs in its content folder, as `make run` starts it.
    QDir::setCurrent(QStringLiteral(CAPITOL_CONTENT_DIR));
    std::vector<Platform> platforms;
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms.push_back({QStringLiteral("xcb"), "X11", {}, {}});
    platforms.push_back({QStringLiteral("offscreen"), "offscreen", {}, {}});

    for (Platform& platform : platforms) {
        QStringList bare{QStringLiteral("bare")};
        for (const QByteArray& line : RunChild(self, platform.plugin, {QStringLiteral("geometry")}).split('\n')) {
            if (!line.isEmpty())
                bare += QString::fromLatin1(line).split(QLatin1Char(' '));
        }
        for (int run = 0; run < Runs; ++run) {
            platform.bare.push_back(Measure(self, platform.plugin, bare));
            platform.course.push_back(Measure(self, platform.plugin, {QStringLiteral("course")}));
        }
    }

    std::printf("Medians of %d fresh processes each; the floor is plain Qt windows of the same sizes.\n", Runs);
    std::printf("%-34s", "");
    for (const Platform& platform : platforms)
        std::printf("  %-24s", platform.title);
    std::printf("\n%-34s", "");
    for (size_t i = 0; i < platforms.size(); ++i)
        std::printf("  %8s %8s %6s", "Capitol", "floor", "ratio");
    std::printf("\n");
    PrintRow("start-up to first paint (ms)", platforms, [](const Sample& s) { return s.startup; });
    PrintRow("peak memory at first paint (MB)", platforms, [](const Sample& s) { return s.peak; });
    PrintRow("resident, every screen shown (MB)", platforms, [](const Sample& s) { return s.resident; });
    std::printf("first show, Show to painted (ms):\n");
    const size_t screens = platforms.front().course.front().shows.size();
    for (size_t i = 0; i < screens; ++i) {
        const QByteArray name = "  " + platforms.front().course.front().shows[i].first.toLatin1();
        PrintRow(name.constData(), platforms, [i](const Sample& s) { return s.shows[i].second; });
    }

    const Platform& first = platforms.front();
    const double ratio = MedianOf(first.course, [](const Sample& s) { return s.startup; })
        / MedianOf(first.bare, [](const Sample& s) { return s.startup; });
    const double resident = MedianOf(first.course, [](const Sample& s) { return s.resident; });
    double slowest = 0;
    for (size_t i = 0; i < screens; ++i)
        slowest = std::max(slowest, MedianOf(first.course, [i](const Sample& s) { return s.shows[i].second; }));
    std::printf("targets on %s: start-up at most %.1f x the floor: %.2f, %s; resident at most %.0f MB: %.1f, %s;"
                " every first show at most %.1f ms: slowest %.1f, %s\n",
                first.title, StartupRatioTarget, ratio, Verdict(ratio <= StartupRatioTarget), ResidentTargetMb,
                resident, Verdict(resident <= ResidentTargetMb), FrameMs, slowest, Verdict(slowest <= FrameMs));
    return 0;
}
