// The paint of a reading text box at the pixel ratios of common screens (1,
// 1.5 and 2): the first reading screen's box with its text, painted whole, then
// scrolled one line down with its scroll bar's arrow and painted, then one
// page down with Page Down and painted. Each figure is the median of fresh
// processes, started with QT_SCALE_FACTOR on the offscreen plugin.
#include "CourseStart.h"
#include "TApplication.h"
#include "TMemo.h"
#include "UnitR11.h"

#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

namespace {

constexpr int Runs = 15;
constexpr double FrameTargetMs = 8;
const char* const Ratios[] = {"1", "1.5", "2"};
const char* const Figures[] = {"full", "line", "page"};

double Milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// One process: the screen shown and its box painted once more, so that what
// the box lays out and caches on its first paint is ready; then the three
// paints of the box's text, each painted and flushed before it returns.
int RunPaints(int argc, char** argv)
{
    const std::unique_ptr<TApplication> application = StartCourse(argc, argv);
    Application->CreateForm(FormR11);
    FormR11->show();
    TMemo* box = FormR11->Memo1;
    while (!FormR11->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    box->viewport()->repaint();

    std::printf("full %.3f\n", Milliseconds([box] { box->viewport()->repaint(); }));
    std::printf("line %.3f\n", Milliseconds([box] {
                    box->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                    box->viewport()->repaint();
                }));
    std::printf("page %.3f\n", Milliseconds([box] {
                    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
                    QCoreApplication::sendEvent(box, &pageDown);
                    box->viewport()->repaint();
                }));
    return 0;
}

// The figures of one fresh process at the ratio, by name.
std::map<QByteArray, double> Measure(const QString& self, const char* ratio)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(ratio));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, {QStringLiteral("paints")});
    child.waitForFinished(120000);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "the paints at ratio %s failed\n", ratio);
        std::exit(1);
    }
    std::map<QByteArray, double> figures;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2)
            figures[fields[0]] = fields[1].toDouble();
    }
    return figures;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "paints")
        return RunPaints(argc, argv);

    QCoreApplication application(argc, argv);
    const QString self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    // The course runs in its content folder, as `make run` starts it.
    QDir::setCurrent(QStringLiteral(CAPITOL_CONTENT_DIR));
    std::map<QByteArray, std::map<QByteArray, std::vector<double>>> samples;
    for (int run = 0; run < Runs; ++run) {
        for (const char* ratio : Ratios) {
            for (const auto& [figure, value] : Measure(self, ratio))
                samples[ratio][figure].push_back(value);
        }
    }

    std::printf("The first reading screen's text box, offscreen; medians of %d fresh processes (ms).\n", Runs);
    std::printf("%-28s", "pixel ratio");
    for (const char* ratio : Ratios)
        std::printf(" %8s", ratio);
    const char* const titles[] = {"full paint", "one line down and painted", "one page down and painted"};
    for (std::size_t i = 0; i < std::size(Figures); ++i) {
        std::printf("\n%-28s", titles[i]);
        for (const char* ratio : Ratios)
            std::printf(" %8.2f", Median(samples[ratio][Figures[i]]));
    }
    const double full = Median(samples["2"]["full"]);
    const double page = Median(samples["2"]["page"]);
    std::printf("\ntarget at twice the density: the full paint and a page each within %.0f ms: %.2f and %.2f, %s\n",
                FrameTargetMs, full, page, full < FrameTargetMs && page < FrameTargetMs ? "met" : "MISSED");
    return 0;
}
