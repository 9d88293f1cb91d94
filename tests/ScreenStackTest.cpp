// The rules by which screens stand on the desktop, with the desktop's
// stacking and the clock in the test's hands: which screen gets the keyboard
// when one goes, which activation that follows is a window manager's fallback
// and is turned back, and the main screen taking the others along when it is
// minimised.
#include "TestSupport.h"

#include "ScreenStack.h"

#include <QApplication>
#include <QWidget>

#include <memory>

namespace {

// Three shown screens and the stack that keeps them, on a desktop whose
// stacking and time the test sets.
struct Desktop
{
    QList<WId> stacking;
    qint64 now = 1000;
    ScreenStack stack{QStringLiteral("Test"), [this] { return stacking; }, [this] { return now; }};
    QWidget main;
    QWidget lower;
    QWidget upper;

    Desktop()
    {
        for (QWidget* screen : {&main, &lower, &upper}) {
            screen->resize(100, 100);
            stack.Add(screen);
            screen->show();
            screen->winId();
        }
    }

    // The windows top first, as the window manager lists them.
    void Stack(std::initializer_list<QWidget*> topFirst)
    {
        stacking.clear();
        for (QWidget* screen : topFirst)
            stacking.append(screen->winId());
    }

    // The window manager activates the screen on its own.
    void WindowManagerActivates(QWidget* screen)
    {
        screen->activateWindow();
        Settle();
        stack.Activated(screen);
        Settle();
    }

    static void Settle()
    {
        DrainEvents();
        QCoreApplication::processEvents();
        DrainEvents();
    }
};

enum class Between { Nothing, ProgramShowsAScreen };

} // namespace

class ScreenStackTest : public QObject
{
    Q_OBJECT

private slots:
    void aScreenGoingHandsTheKeyboardToTheTopmost_data();
    void aScreenGoingHandsTheKeyboardToTheTopmost();
    void onlyAFallbackWithinTheHoldIsTurnedBack_data();
    void onlyAFallbackWithinTheHoldIsTurnedBack();
    void comingBackThroughTheMainScreenBringsBackTheWork_data();
    void comingBackThroughTheMainScreenBringsBackTheWork();
    void minimisingTheMainScreenTakesTheOthersAlong();
    void closingTheMainScreenEndsTheProgram();
};

void ScreenStackTest::aScreenGoingHandsTheKeyboardToTheTopmost_data()
{
    QTest::addColumn<bool>("stackingKnown");
    QTest::newRow("the desktop's stacking") << true;
    QTest::newRow("no stacking: the last active") << false;
}

// The upper screen goes; the lower one, above the main screen on the desktop
// or the one active last, gets the keyboard.
void ScreenStackTest::aScreenGoingHandsTheKeyboardToTheTopmost()
{
    QFETCH(bool, stackingKnown);
    Desktop desktop;
    desktop.stack.Activated(&desktop.main);
    desktop.stack.Activated(&desktop.lower);
    desktop.stack.Activated(&desktop.upper);
    if (stackingKnown)
        desktop.Stack({&desktop.upper, &desktop.lower, &desktop.main});
    desktop.stack.Closed(&desktop.upper);
    Desktop::Settle();
    QVERIFY(desktop.upper.isHidden());
    WAIT_COMPARE(QApplication::activeWindow(), &desktop.lower);
}

void ScreenStackTest::onlyAFallbackWithinTheHoldIsTurnedBack_data()
{
    QTest::addColumn<bool>("raised");
    QTest::addColumn<qint64>("after");
    QTest::addColumn<Between>("between");
    QTest::addColumn<bool>("turnedBack");
    const qint64 hold = ScreenStack::HandoverHoldMs;
    QTest::newRow("a fallback within the hold") << false << hold / 2 << Between::Nothing << true;
    QTest::newRow("a fallback at the hold's last moment") << false << hold - 1 << Between::Nothing << true;
    QTest::newRow("a raise within the hold") << true << hold / 2 << Between::Nothing << false;
    QTest::newRow("a fallback after the hold") << false << hold << Between::Nothing << false;
    QTest::newRow("a fallback after the program showed a screen")
        << false << hold / 2 << Between::ProgramShowsAScreen << false;
}

// The keyboard is handed to the lower screen; then the window manager
// activates the main screen below it, raising it or not.
void ScreenStackTest::onlyAFallbackWithinTheHoldIsTurnedBack()
{
    QFETCH(bool, raised);
    QFETCH(qint64, after);
    QFETCH(Between, between);
    QFETCH(bool, turnedBack);
    Desktop desktop;
    desktop.upper.hide();
    desktop.Stack({&desktop.lower, &desktop.main});
    desktop.stack.ActivateTopmost();
    WAIT_COMPARE(QApplication::activeWindow(), &desktop.lower);
    if (between == Between::ProgramShowsAScreen) {
        desktop.stack.Show(&desktop.upper);
        desktop.Stack({&desktop.upper, &desktop.lower, &desktop.main});
        WAIT_COMPARE(QApplication::activeWindow(), &desktop.upper);
    }

    desktop.now += after;
    if (raised)
        desktop.Stack({&desktop.main, &desktop.upper, &desktop.lower});
    desktop.WindowManagerActivates(&desktop.main);
    if (turnedBack)
        WAIT_COMPARE(QApplication::activeWindow(), &desktop.lower);
    else
        QCOMPARE(QApplication::activeWindow(), &desktop.main);
}

enum class Left { No, FromUpper, FromMain };

void ScreenStackTest::comingBackThroughTheMainScreenBringsBackTheWork_data()
{
    QTest::addColumn<Left>("left");
    QTest::addColumn<bool>("stackingKnown");
    QTest::addColumn<bool>("throughMain");
    QTest::addColumn<QString>("active");
    QTest::newRow("back through the main screen") << Left::FromUpper << true << true << "upper";
    QTest::newRow("back through the main screen, no stacking: the last active")
        << Left::FromUpper << false << true << "upper";
    QTest::newRow("back through a screen of the work") << Left::FromUpper << true << false << "lower";
    QTest::newRow("back to the main screen left on top") << Left::FromMain << true << true << "main";
    QTest::newRow("a click on the main screen while the program is active") << Left::No << true << true << "main";
}

// The work lies above the main screen: upper, the last active, over lower.
// The learner leaves for another program (or not) and the window manager
// activates the main screen, raising it, or lower.
void ScreenStackTest::comingBackThroughTheMainScreenBringsBackTheWork()
{
    QFETCH(Left, left);
    QFETCH(bool, stackingKnown);
    QFETCH(bool, throughMain);
    QFETCH(QString, active);
    Desktop desktop;
    desktop.stack.Activated(&desktop.lower);
    desktop.stack.Activated(&desktop.upper);
    if (left == Left::FromMain)
        desktop.stack.Activated(&desktop.main);
    if (stackingKnown)
        desktop.Stack(left == Left::FromMain
                          ? std::initializer_list<QWidget*>{&desktop.main, &desktop.upper, &desktop.lower}
                          : std::initializer_list<QWidget*>{&desktop.upper, &desktop.lower, &desktop.main});
    if (left != Left::No)
        desktop.stack.Deactivated();

    QWidget* activated = throughMain ? &desktop.main : &desktop.lower;
    if (stackingKnown)
        desktop.Stack({activated, &desktop.upper, &desktop.lower, &desktop.main});
    desktop.WindowManagerActivates(activated);
    QWidget* expected = active == "upper" ? &desktop.upper : active == "lower" ? &desktop.lower : &desktop.main;
    if (expected == activated)
        QCOMPARE(QApplication::activeWindow(), expected);
    else
        WAIT_COMPARE(QApplication::activeWindow(), expected);
}

// Minimised, the main screen hides every other shown screen, a minimised one
// too; restored, it shows them all again, none minimised, the one that was on
// top active again.
void ScreenStackTest::minimisingTheMainScreenTakesTheOthersAlong()
{
    Desktop desktop;
    desktop.lower.setWindowState(Qt::WindowMinimized);
    desktop.Stack({&desktop.upper, &desktop.lower, &desktop.main});
    desktop.main.setWindowState(Qt::WindowMinimized);
    desktop.stack.StateChanged(&desktop.main, true);
    QVERIFY(desktop.upper.isHidden());
    QVERIFY(desktop.lower.isHidden());

    desktop.main.setWindowState(Qt::WindowNoState);
    desktop.stack.StateChanged(&desktop.main, false);
    QVERIFY(desktop.upper.isVisible());
    QVERIFY(desktop.lower.isVisible());
    QVERIFY(!desktop.lower.isMinimized());
    WAIT_COMPARE(QApplication::activeWindow(), &desktop.upper);
}

void ScreenStackTest::closingTheMainScreenEndsTheProgram()
{
    Desktop desktop;
    int ends = 0;
    desktop.stack.OnMainClosed = [&ends] { ++ends; };
    desktop.stack.Closed(&desktop.lower);
    QCOMPARE(ends, 0);
    QVERIFY(desktop.lower.isHidden());
    desktop.stack.Closed(&desktop.main);
    QCOMPARE(ends, 1);
}

CAPITOL_TEST_MAIN(ScreenStackTest)
#include "ScreenStackTest.moc"
