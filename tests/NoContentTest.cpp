// Started in a directory without content: every loading screen reports its
// failure once, in creation order, and the screens still work.
#include "TestSupport.h"

#include "MessageBox.h"
#include "ScreenSet.h"
#include "TApplication.h"
#include "TBitBtn.h"
#include "TForm.h"
#include "TMemo.h"
#include "UT1.h"
#include "UT2.h"
#include "UT3.h"
#include "UT4.h"
#include "UT5.h"
#include "UT6.h"
#include "UnHlavni.h"
#include "UnMenu.h"
#include "UnUoE.h"

#include <QDir>
#include <QTemporaryDir>

// Creates the program's screens once in an empty temporary directory, then checks the boxes raised
// meanwhile and works the same screens with the mouse. A special recorder labels each start-up box
// with its screen's unit; afterwards boxes go to the shared list as caption and text. The tests
// depend on their order: the menu test expects that list to be empty, while the task screen test
// leaves a box in it.
class NoContentTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachLoadingScreenReportsOnceInCreationOrder();
    void titleScreenAndMenuWork();
    void taskScreensWorkAndReportEachResultsClick();

private:
    QTemporaryDir emptyFolder;
    // Each box as "unit: text", the unit being the screen then being created.
    QStringList startUpBoxes;
};

void NoContentTest::initTestCase()
{
    QVERIFY(emptyFolder.isValid());
    // Must come before CreateScreens, because the screens look for their content while they are
    // being created.
    QVERIFY(QDir::setCurrent(emptyFolder.path()));
    SetMessageBoxRecorder([this](const QString& caption, const QString& text) {
        QCOMPARE(caption, Application->Title());
        // Relies on a screen being the last in the list by the time its load fails. A failure in
        // UT1 is stored as "UT1: Invalid filename."
        startUpBoxes.append(Application->Forms().back()->UnitName() + QStringLiteral(": ") + text);
    });
    CreateScreens();
    // Replaces the recorder that writes to startUpBoxes, so later clicks cannot add to the
    // start-up list.
    SetMessageBoxRecorder(
        [](const QString& caption, const QString& text) { RecordedBoxes().append(caption + QLatin1Char('|') + text); });
    QCOMPARE(Application->Forms().size(), std::size_t(24));
}

void NoContentTest::eachLoadingScreenReportsOnceInCreationOrder()
{
    // The listening screen reports its audio track as well; that box is its own.
    QStringList boxes = startUpBoxes;
    boxes.removeIf([](const QString& box) { return box.startsWith(QLatin1String("UnListen:")); });
    // In creation order, which is why UT6 and UT5 stand before UT4. Comparing whole lists catches
    // a missing, repeated or misplaced box.
    const QStringList loadingScreens
        = {"UnitR11", "UnitR12", "UnitR13", "UnitR21", "UnitR22", "UnitR23", "UnResults", "UnUoE",
           "UT1",     "UT2",     "UT3",     "UT6",     "UT5",     "UT4",     "UnKeyWords"};
    QStringList expected;
    for (const QString& unit : loadingScreens)
        expected.append(unit + QStringLiteral(": Invalid filename."));
    QCOMPARE(boxes, expected);
    for (TMemo* box : {FormUoE->Memo1, FT1->Memo1, FT4->Memo1})
        QCOMPARE(box->Lines->Text(), QString());
}

void NoContentTest::titleScreenAndMenuWork()
{
    Application->MainForm()->Show();
    QVERIFY(WaitActive(FormHlavni));
    QTest::mouseClick(FormHlavni->BitBtn1, Qt::LeftButton);
    QVERIFY(WaitActive(FormMenu));
    // Every menu button shows a screen of its own.
    for (TBitBtn* button : FormMenu->findChildren<TBitBtn*>()) {
        const auto shown = [] {
            return std::count_if(Application->Forms().begin(), Application->Forms().end(),
                                 [](const auto& form) { return form->isVisible(); });
        };
        const auto shownBefore = shown();
        FormMenu->Show();
        button->click();
        // Screens already open are in the count before the click, so a button that merely showed
        // one of them again would add nothing and fail.
        QVERIFY2(shown() == shownBefore + 1, qPrintable(button->objectName()));
    }
    QVERIFY(FormUoE->isVisible());
    QVERIFY(RecordedBoxes().isEmpty());
}

void NoContentTest::taskScreensWorkAndReportEachResultsClick()
{
    const QList<TBitBtn*> taskButtons
        = {FormUoE->BitBtn1, FormUoE->BitBtn2, FormUoE->BitBtn3, FormUoE->BitBtn4, FormUoE->BitBtn5, FormUoE->BitBtn6};
    // Paired by index with taskButtons: the button at position i must open the screen at position
    // i.
    const QList<TForm*> screens = {FT1, FT2, FT3, FT4, FT5, FT6};
    for (qsizetype i = 0; i < screens.size(); ++i) {
        FormUoE->Show();
        QTest::mouseClick(taskButtons[i], Qt::LeftButton);
        QVERIFY(WaitActive(screens[i]));
        auto* results = screens[i]->findChild<TBitBtn*>(QStringLiteral("BitBtn1"));
        auto* hideText = screens[i]->findChild<TBitBtn*>(QStringLiteral("BitBtn2"));
        // The second round shows that the failure is reported at each click and not just the
        // first. It needs the results button back, which the click on hideText brings.
        for (int click = 0; click < 2; ++click) {
            RecordedBoxes().clear();
            QTest::mouseClick(results, Qt::LeftButton);
            QCOMPARE(RecordedBoxes(), QStringList{Application->Title() + QStringLiteral("|Invalid filename.")});
            QVERIFY(hideText->isVisible());
            QTest::mouseClick(hideText, Qt::LeftButton);
            QVERIFY(results->isVisible());
        }
    }
}

CAPITOL_TEST_MAIN(NoContentTest)
#include "NoContentTest.moc"
