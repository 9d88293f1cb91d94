// A bounded random run of the course, as a restless learner would use it:
// clicks anywhere on the screens, keys, typing, closing and reopening
// screens, play and pause, minimising and restoring the title screen; then
// open-close cycles of every screen, each shown until the window system has
// activated it. It fails on an input that the program does not answer within
// thirty seconds (a hang), on any error box, and, with --check-memory, on a
// heap that grows by half a MiB or more per thousand cycles or resident memory
// that grows by more than 5 MiB over them. Under the sanitizers, their reports
// fail it too. Offscreen unless QT_QPA_PLATFORM says otherwise;
// tests/soak/soak-on-x11 runs it on X11 with a window manager.
//
//   SoakRun SECONDS CYCLES [--check-memory] [--seed N]   (in the content folder)
#include "CourseStart.h"
#include "MediaDevice.h"
#include "MessageBox.h"
#include "ScreenSet.h"
#include "TApplication.h"
#include "TForm.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>

#include <malloc.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer's count of the bytes allocated and not freed (its
// allocator_interface.h, which GCC does not install).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Long enough that only a hang reaches it, not a busy machine: how fast the
// screens answer is measured by the benchmarks.
constexpr auto AnswerLimit = std::chrono::seconds(30);
// What the cycles may add: to the heap, half a MiB per thousand cycles (what
// the screens keep of every showing is counted here); to resident memory,
// which also holds what the heap has freed, 5 MiB. AddressSanitizer holds
// freed memory back, so there resident memory tells nothing.
constexpr double HeapGrowthPerCycle = 512.0 * 1024 / 1000;
constexpr long ResidentGrowthLimit = 5 * 1024 * 1024;
#ifdef __SANITIZE_ADDRESS__
constexpr bool ResidentGrowthTells = false;
#else
constexpr bool ResidentGrowthTells = true;
#endif
// Cycles run before the memory is first measured, so that caches filled by
// the first showings (glyphs, layouts, pictures) are not counted as growth.
constexpr int WarmUpCycles = 10;

// Ends the process when the user-interface thread has not come back from an
// input within the limit: a hang shows as a failure naming the input.
class HangWatch
{
public:
    HangWatch()
        : watcher([this] { Watch(); })
    {
    }
    ~HangWatch()
    {
        done = true;
        watcher.join();
    }

    void Answered(const char* nextInput)
    {
        input = nextInput;
        lastAnswer = Now();
    }

private:
    static long long Now()
    {
        return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    }
    void Watch()
    {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (Now() - lastAnswer > AnswerLimit / std::chrono::milliseconds(1)) {
                std::fprintf(stderr, "soak: FAILED: no answer within %lld s to: %s\n",
                             static_cast<long long>(AnswerLimit.count()), input.load());
                std::_Exit(1);
            }
        }
    }

    std::atomic<bool> done = false;
    std::atomic<const char*> input = "the first input";
    std::atomic<long long> lastAnswer = Now();
    std::thread watcher;
};

long ResidentBytes()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// The bytes the program has allocated and not freed; under AddressSanitizer,
// which stands in for malloc, its own count.
long HeapInUse()
{
#ifdef __SANITIZE_ADDRESS__
    return long(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return long(heap.uordblks + heap.hblkhd);
#endif
}

// Runs the event loop until the condition holds, looking again whenever the
// window system moves the keyboard to another window. A condition that never
// comes is a hang for the watcher.
void RunUntilFocusMoves(const std::function<bool()>& holds)
{
    QEventLoop loop;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &loop, [&] {
        if (holds())
            loop.quit();
    });
    if (!holds())
        loop.exec();
}

QList<TForm*> Screens()
{
    QList<TForm*> screens;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<TForm*>(window))
            screens.append(screen);
    }
    return screens;
}

class RandomLearner
{
public:
    explicit RandomLearner(unsigned seed)
        : random(seed)
        , screens(Screens())
    {
    }

    // One input, chosen at random; returns its name.
    const char* Act()
    {
        switch (Pick(10)) {
        case 0:
        case 1:
        case 2:
            ClickSomewhere();
            return "a click";
        case 3:
        case 4:
            PressKey();
            return "a key";
        case 5:
            QTest::keyClicks(Target(), QStringLiteral("answer"));
            return "typing";
        case 6:
            Pick(screens)->Show();
            return "a screen shown";
        case 7:
            CloseAScreen();
            return "a screen closed";
        case 8:
            Application->MainForm()->showMinimized();
            QApplication::processEvents();
            Application->MainForm()->showNormal();
            return "minimise and restore";
        default:
            QApplication::processEvents();
            return "a pause";
        }
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    template <class T> T Pick(const QList<T>& list) { return list.at(Pick(int(list.size()))); }

    TForm* ShownScreen()
    {
        QList<TForm*> shown;
        for (TForm* screen : screens) {
            if (screen->isVisible())
                shown.append(screen);
        }
        return shown.isEmpty() ? Application->MainForm() : Pick(shown);
    }

    QWidget* Target()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : ShownScreen();
    }

    void ClickSomewhere()
    {
        TForm* screen = ShownScreen();
        QList<QWidget*> controls;
        for (QWidget* control : screen->findChildren<QWidget*>()) {
            if (control->isVisible() && control->isEnabled() && !control->rect().isEmpty())
                controls.append(control);
        }
        if (controls.isEmpty())
            return;
        QWidget* control = Pick(controls);
        const QPoint at(Pick(control->width()), Pick(control->height()));
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
    }

    void PressKey()
    {
        static const Qt::Key keys[]
            = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space,    Qt::Key_Return, Qt::Key_Left, Qt::Key_Right,
               Qt::Key_Up,  Qt::Key_Down,    Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = keys[Pick(int(std::size(keys)))];
        QTest::keyClick(Target(), key, Pick(4) == 0 ? Qt::ControlModifier : Qt::NoModifier);
    }

    void CloseAScreen()
    {
        TForm* screen = ShownScreen();
        if (screen != Application->MainForm())
            screen->close();
    }

    std::mt19937 random;
    QList<TForm*> screens;
};

// Shows and closes every screen but the main window, cycles times: each
// screen is shown until it is the active window and closed until another
// one is, as a learner's clicks would have it.
void OpenAndClose(int cycles, HangWatch& watch)
{
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (TForm* screen : Screens()) {
            if (screen == Application->MainForm())
                continue;
            watch.Answered("a screen shown, until it is active");
            screen->Show();
            RunUntilFocusMoves([screen] { return QApplication::activeWindow() == screen; });
            watch.Answered("a screen closed, until another one is active");
            screen->close();
            RunUntilFocusMoves([screen] {
                const QWidget* active = QApplication::activeWindow();
                return active && active != screen;
            });
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list.append(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: SoakRun SECONDS CYCLES [--check-memory] [--seed N]\n");
        return 2;
    }
    const int seconds = arguments.at(0).toInt();
    const int cycles = arguments.at(1).toInt();
    const bool checkMemory = arguments.contains(QStringLiteral("--check-memory"));
    const qsizetype seedAt = arguments.indexOf(QStringLiteral("--seed"));
    const unsigned seed
        = seedAt >= 0 && seedAt + 1 < arguments.size() ? arguments.at(seedAt + 1).toUInt() : std::random_device()();

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<TApplication> application = StartCourse(argc, argv);
    MediaDevice::SetAudioSink(QStringLiteral("fakesink"));
    QStringList boxes;
    SetMessageBoxRecorder([&boxes](const QString&, const QString& text) { boxes.append(text); });
    // A dialog a click opens (the print dialog) is answered with Cancel.
    QTimer dialogs;
    QObject::connect(&dialogs, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    dialogs.start(50);

    CreateScreens();
    Application->MainForm()->Show();
    QApplication::processEvents();
    HangWatch watch;
    std::printf("soak: seed %u, %d s of random input, then %d open-close cycles of every screen\n", seed, seconds,
                cycles);

    RandomLearner learner(seed);
    QElapsedTimer running;
    running.start();
    long inputs = 0;
    const char* input = "the first input";
    while (running.elapsed() < seconds * 1000LL) {
        watch.Answered(input);
        input = learner.Act();
        ++inputs;
    }
    watch.Answered("the last input");

    OpenAndClose(WarmUpCycles, watch);
    const long residentBefore = ResidentBytes();
    const long heapBefore = HeapInUse();
    OpenAndClose(cycles, watch);
    const long residentGrowth = ResidentBytes() - residentBefore;
    const long heapGrowth = HeapInUse() - heapBefore;
    std::printf("soak: %ld inputs on %s; over the cycles: resident memory %.2f MiB, then %+.2f MiB; heap in use "
                "%.2f MiB, then %+.2f MiB\n",
                inputs, qPrintable(QGuiApplication::platformName()), residentBefore / 1048576.0,
                residentGrowth / 1048576.0, heapBefore / 1048576.0, heapGrowth / 1048576.0);

    bool failed = false;
    for (const QString& box : boxes) {
        std::fprintf(stderr, "soak: FAILED: an error box said: %s\n", qPrintable(box));
        failed = true;
    }
    if (checkMemory && cycles > 0 && double(heapGrowth) >= HeapGrowthPerCycle * cycles) {
        std::fprintf(stderr, "soak: FAILED: the heap grew by %.0f bytes a cycle, 0.5 MiB a thousand cycles or more\n",
                     double(heapGrowth) / cycles);
        failed = true;
    }
    if (checkMemory && ResidentGrowthTells && residentGrowth > ResidentGrowthLimit) {
        std::fprintf(stderr, "soak: FAILED: resident memory grew by more than 5 MiB over the cycles\n");
        failed = true;
    }
    std::printf("soak: %s\n", failed ? "failed" : "passed");
    return failed ? 1 : 0;
}
