// Closing screens while the program runs its event loop, as a learner does:
// every screen but the title screen only goes out of sight, and the program
// goes on.
#include "TestSupport.h"

#include "TApplication.h"
#include "TForm.h"

#include <QApplication>
#include <QDir>

class ClosingScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void closingAnyOtherScreenLeavesTheProgramRunning();
};

void ClosingScreensTest::initTestCase()
{
    const QStringList boxes = CreateScreensIn(SourcePath("content"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
}

namespace {

constexpr int StillRunning = 7;

// Shows and closes the screens from the given one on, each in a turn of the
// loop of its own, and then ends the loop with StillRunning. A turn is posted
// by the one before it, so none comes once closing a screen has ended the
// program.
void CloseInTurn(const QList<TForm*>& screens, qsizetype next, QStringList& stillShown)
{
    QTimer::singleShot(0, [&screens, next, &stillShown] {
        if (next == screens.size()) {
            QCoreApplication::exit(StillRunning);
            return;
        }
        TForm* screen = screens.at(next);
        screen->Show();
        screen->close();
        if (screen->isVisible())
            stillShown.append(screen->windowTitle());
        CloseInTurn(screens, next + 1, stillShown);
    });
}

} // namespace

void ClosingScreensTest::closingAnyOtherScreenLeavesTheProgramRunning()
{
    QList<TForm*> screens;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* screen = qobject_cast<TForm*>(window);
        if (screen && screen != Application->MainForm())
            screens.append(screen);
    }
    QCOMPARE(screens.size(), 23);
    QStringList stillShown;

    Application->MainForm()->Show();
    CloseInTurn(screens, 0, stillShown);
    const Watchdog watchdog("the loop did not come round after the screens were closed");
    QCOMPARE(QApplication::exec(), StillRunning);
    QVERIFY2(stillShown.isEmpty(), qPrintable(stillShown.join(", ")));
    QVERIFY(Application->MainForm()->isVisible());
}

CAPITOL_TEST_MAIN(ClosingScreensTest)
#include "ClosingScreensTest.moc"
