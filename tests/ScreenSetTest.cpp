// The screen set: the title rule, creation order, each screen's designed
// window, navigation and the show, hide and close rules.
#include "TestSupport.h"

#include "TApplication.h"
#include "TBitBtn.h"
#include "TForm.h"
#include "UnHlavni.h"
#include "UnMenu.h"
#include "UnRead1.h"
#include "UnUoE.h"

#include <QDir>
#include <QTimer>
#include <QWindow>

namespace {

// Minimises a screen as the learner does, through the window system, which
// then tells the screen.
bool MinimiseAsTheLearner(TForm* form)
{
    // Going through the QWindow leaves the widget to learn of the change from the window system's
    // event. The handle exists only once the native window does, so the form must have been shown
    // before.
    form->windowHandle()->showMinimized();
    // The state arrives with a later event, so it is waited for; false means it did not come
    // within EventBoundMs.
    return QTest::qWaitFor([form] { return form->isMinimized(); }, EventBoundMs);
}

} // namespace

// The slots share one set of screens and leave their changes behind for the next, running in the
// order declared. The check of designed windows has to come before the slots that show and move
// screens, and the slot that closes the title screen has to stay last.
class ScreenSetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void titleFromFileName_data();
    void titleFromFileName();
    void screensAreCreatedInOrderWithTheirWindows();
    void menuButtonShowsOneMenuInFront();
    void menuTabOrderRunsRowByRow();
    void focusLandsOnMenuButton();
    void closingAScreenOnlyHidesItAndKeepsItsPlace();
    void aScreenGoingActivatesTheOneBelow_data();
    void aScreenGoingActivatesTheOneBelow();
    void minimisingTheTitleScreenTakesTheOthersAlong();
    void showingAMinimisedScreenRestoresItInFront();
    void buttonsLieAbovePictures();
    void closingTheTitleScreenEndsTheProgram();
};

void ScreenSetTest::initTestCase()
{
    const QStringList boxes = CreateScreensIn(SourcePath("content"));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    // Only the title screen is shown here. The slots that follow click its button, and the
    // creation check expects the others still hidden.
    Application->MainForm()->Show();
    QVERIFY(WaitExposed(FormHlavni));
}

void ScreenSetTest::titleFromFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain name") << "Capitol"
                                << "Capitol";
    QTest::newRow("folder stripped") << "/usr/local/bin/Capitol"
                                     << "Capitol";
    // The cut is at the first full stop, not the last: COURSE.V2.EXE gives COURSE, then the
    // letters after the first are lowered to give Course.
    QTest::newRow("cut at the first full stop") << "COURSE.V2.EXE"
                                                << "Course";
    QTest::newRow("first letter kept as it is") << "capitol"
                                                << "capitol";
    QTest::newRow("letters after the first lowered") << "/opt/MyCOURSE"
                                                     << "Mycourse";
    // The folder has to go before the cut at the full stop; the other way round, the cut would
    // fall inside v1.2 and lose the name.
    QTest::newRow("dot in a folder name") << "/opt/v1.2/Course"
                                          << "Course";
    // With the folder gone the name is .hidden, whose first full stop is its first character, so
    // nothing is left and the title is empty.
    QTest::newRow("name starting with a full stop") << "./.hidden"
                                                    << "";
    // A backslash separates folders as well, on whatever system the test runs.
    QTest::newRow("Windows path") << "C:\\Program Files\\Capitol\\Capitol.exe"
                                  << "Capitol";
}

void ScreenSetTest::titleFromFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(TApplication::TitleFromFileName(path), title);
}

void ScreenSetTest::screensAreCreatedInOrderWithTheirWindows()
{
    struct Window
    {
        const char* unit;
        const char* caption;
        QPoint position;
        QSize client;
    };
    // The 24 screens in creation order, with the window each is designed to open as.
    const Window windows[] = {
        {"UnHlavni", "Political system of the USA", {3, 14}, {1009, 689}},
        {"UnMenu", "Menu", {200, 149}, {649, 465}},
        {"UnListen", "Listening", {1, 10}, {1009, 689}},
        {"UnRead1", "Reading TASK 1", {333, 173}, {425, 321}},
        {"UnRead2", "Reading TASK 2", {324, 195}, {425, 337}},
        {"UnSpeak1", "Speaking TASK 1", {370, 200}, {873, 377}},
        {"UnWrite", "Writing", {309, 174}, {721, 464}},
        {"UnitR11", "Executive Branch", {146, 36}, {1009, 689}},
        {"UnitR12", "Juridical Branch", {-2, 0}, {1009, 689}},
        {"UnitR13", "Legislative Branch", {-1, 0}, {1009, 689}},
        {"UnitR21", "USA - History and Now", {1, 0}, {1009, 689}},
        {"UnitR22", "Political Parties in USA", {1, 1}, {1009, 689}},
        {"UnitR23", "System of Checks and Balances", {195, 25}, {1009, 689}},
        {"UnSpeak2", "Speaking Task 2", {234, 63}, {1009, 689}},
        {"UnLay", "Layout", {277, 93}, {525, 564}},
        {"UnResults", "Results", {289, 2}, {393, 649}},
        {"UnUoE", "Use of English", {86, 57}, {873, 601}},
        {"UT1", "Task 1", {20, 33}, {977, 625}},
        {"UT2", "Task 2", {18, 58}, {969, 609}},
        {"UT3", "Task 3", {16, 33}, {985, 649}},
        {"UT6", "Task 6", {6, 25}, {1009, 649}},
        {"UT5", "Task 5", {21, 33}, {993, 633}},
        {"UT4", "Task 4", {17, 20}, {993, 633}},
        {"UnKeyWords", "Key Words", {332, 160}, {481, 545}},
    };
    const auto& forms = Application->Forms();
    // A failed QCOMPARE leaves the function, so the loop below cannot index past the end of
    // windows.
    QCOMPARE(forms.size(), std::size(windows));
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const TForm* form = forms[i].get();
        QCOMPARE(form->UnitName(), QLatin1String(windows[i].unit));
        QCOMPARE(form->windowTitle(), QLatin1String(windows[i].caption));
        // Apart from the title screen these have not been shown yet, so this is the place given at
        // creation, even one off the edge such as x = -2.
        QCOMPARE(form->pos(), windows[i].position);
        // size() leaves out the window frame, so these are client sizes, while pos() above is the
        // frame's corner.
        QCOMPARE(form->size(), windows[i].client);
        QCOMPARE(form->isHidden(), form != Application->MainForm());
    }
    QCOMPARE(Application->MainForm(), FormHlavni);
}

void ScreenSetTest::menuButtonShowsOneMenuInFront()
{
    QTest::mouseClick(FormHlavni->BitBtn1, Qt::LeftButton);
    QVERIFY(FormMenu->isVisible());
    QVERIFY(WaitActive(FormMenu));

    // A second click while another screen is in front brings the same menu back.
    FormMenu->BitBtn2->click();
    QVERIFY(WaitActive(FormRead1));
    // A place other than the designed (200, 149) shows that the second click brings back the menu
    // as it was left, not a newly placed one.
    FormMenu->move(250, 160);
    QTest::mouseClick(FormHlavni->BitBtn1, Qt::LeftButton);
    QVERIFY(WaitActive(FormMenu));
    QCOMPARE(FormMenu->pos(), QPoint(250, 160));
    const auto& forms = Application->Forms();
    QCOMPARE(std::count_if(forms.begin(), forms.end(), [](const auto& form) { return form->UnitName() == "UnMenu"; }),
             1);
}

void ScreenSetTest::menuTabOrderRunsRowByRow()
{
    FormMenu->Show();
    QVERIFY(WaitActive(FormMenu));
    const QList<TBitBtn*> rows = {FormMenu->BitBtn1, FormMenu->BitBtn2, FormMenu->BitBtn3, FormMenu->BitBtn4,
                                  FormMenu->BitBtn5, FormMenu->BitBtn6, FormMenu->BitBtn7};
    rows.first()->setFocus();
    // The count runs to rows.size() inclusive and the index wraps: the seventh Tab goes from
    // BitBtn7 to rows[7 % 7], the first button again.
    for (qsizetype i = 1; i <= rows.size(); ++i) {
        QTest::keyClick(FormMenu, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), rows[i % rows.size()]);
    }
}

void ScreenSetTest::focusLandsOnMenuButton()
{
    FormHlavni->Show();
    QVERIFY(WaitActive(FormHlavni));
    QCOMPARE(QApplication::focusWidget(), FormHlavni->BitBtn1);

    // Space on the focused button opens the menu.
    FormMenu->hide();
    // The menu was hidden just before, as earlier slots leave it shown; without that the check
    // below would pass even if the key did nothing.
    QTest::keyClick(FormHlavni->BitBtn1, Qt::Key_Space);
    QVERIFY(FormMenu->isVisible());
}

void ScreenSetTest::closingAScreenOnlyHidesItAndKeepsItsPlace()
{
    FormMenu->BitBtn7->click();
    QVERIFY(FormUoE->isVisible());
    FormUoE->move(120, 70);
    // close() returns true when the screen accepts it. The form object must outlive this, since
    // the same pointer is used again below.
    QVERIFY(FormUoE->close());
    QVERIFY(FormUoE->isHidden());
    QVERIFY(FormHlavni->isVisible());
    FormMenu->BitBtn7->click();
    QVERIFY(FormUoE->isVisible());
    QCOMPARE(FormUoE->pos(), QPoint(120, 70));
}

// Closed or minimised, a screen hands the keyboard to the screen below it,
// to the control that had the focus there.
void ScreenSetTest::aScreenGoingActivatesTheOneBelow_data()
{
    QTest::addColumn<bool>("minimise");
    QTest::newRow("closed") << false;
    QTest::newRow("minimised") << true;
}

// The menu, FormRead1 and FormUoE are activated in turn, so FormRead1 is next below when FormUoE
// goes, and the keyboard must not fall to the menu or the title screen.
void ScreenSetTest::aScreenGoingActivatesTheOneBelow()
{
    QFETCH(bool, minimise);
    QVERIFY(Activate(FormMenu));
    QVERIFY(Activate(FormRead1));
    // The focus is set while FormRead1 is active, before FormUoE covers it, so that its return to
    // this very button can be checked.
    FormRead1->BitBtn2->setFocus();
    QVERIFY(Activate(FormUoE));
    if (minimise)
        QVERIFY(MinimiseAsTheLearner(FormUoE));
    else
        QVERIFY(FormUoE->close());
    QVERIFY(WaitActive(FormRead1));
    QCOMPARE(QApplication::focusWidget(), FormRead1->BitBtn2);
    // Show() brings a minimised FormUoE back before it is closed, so neither data row leaves a
    // minimised window to the slots after it.
    FormUoE->Show();
    FormUoE->close();
}

// Every screen that was shown, minimised or not, comes back with the title
// screen, stacked as before.
void ScreenSetTest::minimisingTheTitleScreenTakesTheOthersAlong()
{
    QVERIFY(Activate(FormMenu));
    QVERIFY(Activate(FormRead1));
    // FormRead1 is already minimised when the title screen goes, which covers a screen that must
    // be hidden too and come back restored.
    QVERIFY(MinimiseAsTheLearner(FormRead1));
    QVERIFY(Activate(FormUoE));
    FormHlavni->showMinimized();
    // Only the menu is waited for. The other two are checked at once, so all three have to be
    // hidden in the same step; the return below works likewise.
    WAIT_VERIFY(FormMenu->isHidden());
    QVERIFY(FormUoE->isHidden());
    QVERIFY(FormRead1->isHidden());

    FormHlavni->showNormal();
    WAIT_VERIFY(FormMenu->isVisible());
    for (TForm* form : std::initializer_list<TForm*>{FormMenu, FormRead1, FormUoE}) {
        QVERIFY(form->isVisible());
        QVERIFY(!form->isMinimized());
    }
    // FormUoE was activated last before the title screen was minimised, so it has to be the active
    // one again.
    QVERIFY(WaitActive(FormUoE));
}

void ScreenSetTest::showingAMinimisedScreenRestoresItInFront()
{
    FormMenu->Show();
    QVERIFY(MinimiseAsTheLearner(FormMenu));
    QTest::mouseClick(FormHlavni->BitBtn1, Qt::LeftButton);
    // The restore is checked straight after the click, so it has to happen within it; activation
    // depends on the window system and is waited for.
    QVERIFY(!FormMenu->isMinimized());
    QVERIFY(WaitActive(FormMenu));
}

// The title screen's button comes before four of its pictures in the form
// order, yet no picture paints over it.
void ScreenSetTest::buttonsLieAbovePictures()
{
    // grab() draws the form with its children, so a picture lying over the button would show in
    // this image. Both images are brought to one format so that they compare pixel by pixel.
    const QImage screen = FormHlavni->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage button = FormHlavni->BitBtn1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(screen.copy(FormHlavni->BitBtn1->geometry()), button);
}

void ScreenSetTest::closingTheTitleScreenEndsTheProgram()
{
    const Watchdog watchdog("closing the title screen did not end the program");
    // The close is queued to run once exec() has started, because a request to quit made before
    // the event loop runs has no effect on it. If the loop did not end, exec() would not return,
    // hence the watchdog above.
    QTimer::singleShot(0, FormHlavni, [] { FormHlavni->close(); });
    QCOMPARE(QApplication::exec(), 0);
}

// The screens stand at their designed places on a display they fit on.
CAPITOL_TEST_MAIN_ON(ScreenSetTest, CAPITOL_OFFSCREEN_MONITORS("one-monitor.json"))
#include "ScreenSetTest.moc"
