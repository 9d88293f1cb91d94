// The Use of English screens: the theory screen and its six task buttons, and
// the task screens with their answer fields and answer key in each state.
#include "TestSupport.h"

#include "TApplication.h"
#include "TBitBtn.h"
#include "TEdit.h"
#include "TForm.h"
#include "TMemo.h"
#include "UT1.h"
#include "UT2.h"
#include "UT3.h"
#include "UT4.h"
#include "UT5.h"
#include "UT6.h"
#include "UnUoE.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// What every task screen has, whatever its class.
struct TaskScreen
{
    TForm* form;
    TMemo* sheet;
    TMemo* key;
    TBitBtn* results;
    TBitBtn* hideText;
    // In the order of the names Edit1, Edit2 and so on, which the Tab test takes as the order of
    // the focus too.
    QList<TEdit*> answers;
    QString sheetFile;
    QString keyFile;
};

// A template because the six screens are separate classes that merely share member names. The
// answer fields are looked up by object name, so answerCount has to match the screen: with 5,
// Edit1 to Edit5 are taken, and a name that does not exist would put a null pointer in the list.
template <class Screen> TaskScreen Describe(Screen* screen, int answerCount, const char* sheetFile, const char* keyFile)
{
    TaskScreen task{screen,
                    screen->Memo1,
                    screen->Memo2,
                    screen->BitBtn1,
                    screen->BitBtn2,
                    {},
                    QString::fromLatin1(sheetFile),
                    QString::fromLatin1(keyFile)};
    for (int i = 1; i <= answerCount; ++i)
        task.answers.append(screen->template findChild<TEdit*>(QStringLiteral("Edit%1").arg(i)));
    return task;
}

// Filled once in initTestCase and kept outside the class, where the static TaskRows can count it;
// index 0 is Task 1.
QList<TaskScreen> tasks;

} // namespace

class TaskScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theoryIsReadAtStartUp();
    void theoryButtonsShowTheTaskScreens();
    void tabRunsThroughTheTaskButtons();
    void sheetIsReadAtStartUpAndFits();
    void sheetIsReadAtStartUpAndFits_data() { TaskRows(); }
    void onlyTaskSixScrolls();
    void caretStartsInTheFirstAnswerField();
    void caretStartsInTheFirstAnswerField_data() { TaskRows(); }
    // Qt Test runs the slots in the order declared here, and this one counts on it: once Results
    // and then the hiding button have been clicked, the key box is invisible and could not be
    // clicked.
    void unseenKeyBoxTakesTheCaretOnAClick();
    void resultsShowsTheKeyReadAnew();
    void resultsShowsTheKeyReadAnew_data() { TaskRows(); }
    void keyFitsItsBox();
    void keyFitsItsBox_data() { TaskRows(); }
    void tabVisitsTheAnswersThenTheShownButton();
    void tabVisitsTheAnswersThenTheShownButton_data() { TaskRows(); }
    void answersSurviveEveryChange();
    void answersSurviveEveryChange_data() { TaskRows(); }
    void missingKeyFileShowsTheErrorAndIsTriedAgain();
    void missingKeyFileShowsTheErrorAndIsTriedAgain_data() { TaskRows(); }

private:
    // One row per task screen.
    static void TaskRows();

    // Holds a copy of the course content, so tests may overwrite and rename files without touching
    // the source tree; the folder is deleted with the test object.
    QTemporaryDir content;
};

void TaskScreenTest::initTestCase()
{
    QVERIFY(content.isValid());
    QVERIFY(CopyFolder(SourcePath("content"), content.path()));
    // Makes the copy the working folder and creates the screens. Describe reads members through
    // FT1 to FT6, so the table below can only be built after this call.
    const QStringList boxes = CreateScreensIn(content.path());
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    // The letter case of the file names varies and has to match the content, as a case-sensitive
    // file system finds nothing otherwise.
    tasks = {
        Describe(FT1, 6, "texty/UoE/Task 1.txt", "texty/UoE/Results 1.txt"),
        Describe(FT2, 6, "texty/UoE/Task 2.txt", "texty/UoE/Results 2.txt"),
        Describe(FT3, 8, "texty/UoE/Task 3.txt", "texty/UoE/results 3.txt"),
        Describe(FT4, 5, "texty/UoE/task 4.txt", "texty/UoE/results 4.txt"),
        Describe(FT5, 6, "texty/UoE/task 5.txt", "texty/UoE/results 5.txt"),
        Describe(FT6, 5, "texty/UoE/task 6.txt", "texty/UoE/results 6.txt"),
    };
}

void TaskScreenTest::TaskRows()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < tasks.size(); ++i)
        QTest::addRow("Task %d", i + 1) << i;
}

void TaskScreenTest::theoryIsReadAtStartUp()
{
    QCOMPARE(FormUoE->Memo1->Lines->Text(), BoxText("texty/UoE/THEORY.txt"));
    // Read once: a changed file changes nothing on the screen.
    QVERIFY(WriteFile("texty/UoE/THEORY.txt", "changed\n"));
    Activate(FormUoE);
    QVERIFY(FormUoE->Memo1->Lines->Text() != QStringLiteral("changed\n"));
    QCOMPARE(FormUoE->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!FormUoE->Memo1->WholeTextFits());

    // The read-only box takes the caret from a click, and scrolls to follow
    // it down to the end of the text.
    QTest::mouseClick(FormUoE->Memo1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(QApplication::focusWidget(), FormUoE->Memo1);
    QTest::keyClick(FormUoE->Memo1, Qt::Key_End, Qt::ControlModifier);
    TMemo* theory = FormUoE->Memo1;
    const int last = theory->Lines->Count() - 1;
    QCOMPARE(theory->CaretLine(), last);
    QCOMPARE(theory->CaretColumn(), (*theory->Lines)[last].size());
    QCOMPARE(theory->verticalScrollBar()->value(), theory->verticalScrollBar()->maximum());
    // Without this a bar with the range 0 to 0 would pass the comparison above without having
    // scrolled.
    QVERIFY(theory->verticalScrollBar()->value() > 0);
    // Typing changes nothing: the box is read-only.
    const QString text = theory->Lines->Text();
    QTest::keyClicks(theory, "typed");
    QTest::keyClick(theory, Qt::Key_Backspace);
    QCOMPARE(theory->Lines->Text(), text);
}

void TaskScreenTest::theoryButtonsShowTheTaskScreens()
{
    TBitBtn* const buttons[]
        = {FormUoE->BitBtn1, FormUoE->BitBtn2, FormUoE->BitBtn3, FormUoE->BitBtn4, FormUoE->BitBtn5, FormUoE->BitBtn6};
    for (int i = 0; i < tasks.size(); ++i) {
        Activate(FormUoE);
        QTest::mouseClick(buttons[i], Qt::LeftButton);
        QVERIFY(WaitActive(tasks[i].form));
        QCOMPARE(tasks[i].form->windowTitle(), QStringLiteral("Task %1").arg(i + 1));
        QVERIFY(FormUoE->isVisible());
        tasks[i].form->close();
    }
}

void TaskScreenTest::tabRunsThroughTheTaskButtons()
{
    FormUoE->hide();
    // Giving the focus to a button of the hidden form and taking it away again leaves the form
    // with no remembered focus widget, such as the theory box clicked in an earlier test, so the
    // activation below shows where the focus starts.
    FormUoE->BitBtn3->setFocus();
    FormUoE->BitBtn3->clearFocus();
    QVERIFY(Activate(FormUoE));
    QCOMPARE(QApplication::focusWidget(), FormUoE->BitBtn1);
    // Starts at the second button because the first has the focus already. Six presses lead back
    // to it, which shows that the theory box, though a click can focus it, is no stop for Tab.
    const QList<QWidget*> cycle
        = {FormUoE->BitBtn2, FormUoE->BitBtn3, FormUoE->BitBtn4, FormUoE->BitBtn5, FormUoE->BitBtn6, FormUoE->BitBtn1};
    for (QWidget* next : cycle) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Enter on "Task 1" shows task screen 1.
    QTest::keyClick(FormUoE->BitBtn1, Qt::Key_Return);
    QVERIFY(WaitActive(FT1));
    FT1->close();
}

void TaskScreenTest::sheetIsReadAtStartUpAndFits()
{
    QFETCH(int, index);
    const TaskScreen& task = tasks[index];
    QVERIFY(Activate(task.form));
    QCOMPARE(task.sheet->Lines->Text(), BoxText(task.sheetFile));
    QVERIFY(task.sheet->WholeTextFits());
    task.form->close();
}

void TaskScreenTest::onlyTaskSixScrolls()
{
    for (const TaskScreen& task : tasks) {
        const bool scrolls = task.form == FT6;
        QCOMPARE(task.sheet->verticalScrollBarPolicy(), scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        QCOMPARE(task.sheet->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(task.key->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
}

void TaskScreenTest::caretStartsInTheFirstAnswerField()
{
    QFETCH(int, index);
    const TaskScreen& task = tasks[index];
    QVERIFY(Activate(task.form));
    QCOMPARE(QApplication::focusWidget(), task.answers.first());
    task.form->close();
}

void TaskScreenTest::resultsShowsTheKeyReadAnew()
{
    QFETCH(int, index);
    const TaskScreen& task = tasks[index];
    QVERIFY(Activate(task.form));
    QVERIFY(task.results->isVisible() && task.key->isVisible());
    QVERIFY(!task.hideText->isVisible());
    // The key stays unread until the first click, so this row needs a screen whose Results button
    // no earlier test has clicked; the other tests that click it are declared further down.
    QCOMPARE(task.key->Lines->Count(), 0);

    QTest::mouseClick(task.results, Qt::LeftButton);
    QVERIFY(!task.results->isVisible() && task.hideText->isVisible() && task.key->isVisible());
    QCOMPARE(task.hideText->geometry().topLeft(), task.results->geometry().topLeft());
    const QString key = BoxText(task.keyFile);
    // BoxText returns an empty string for a file it cannot open, and an empty key would make the
    // comparison below prove nothing.
    QVERIFY(!key.isEmpty());
    QCOMPARE(task.key->Lines->Text(), key);

    QTest::mouseClick(task.hideText, Qt::LeftButton);
    QVERIFY(task.results->isVisible() && !task.hideText->isVisible() && !task.key->isVisible());
    QCOMPARE(task.key->Lines->Text(), key);

    // The file changed between the clicks: the next click shows its new text.
    const QByteArray original = BoxText(task.keyFile).toLatin1();
    QVERIFY(WriteFile(task.keyFile, "1) changed\r\n"));
    QTest::mouseClick(task.results, Qt::LeftButton);
    QCOMPARE(task.key->Lines->Text(), QStringLiteral("1) changed\n"));
    QVERIFY(WriteFile(task.keyFile, original));
    // The restored file is only read by a new click on Results, which needs the key hidden first.
    QTest::mouseClick(task.hideText, Qt::LeftButton);
    QTest::mouseClick(task.results, Qt::LeftButton);
    QCOMPARE(task.key->Lines->Text(), key);
    QVERIFY(RecordedBoxes().isEmpty());
    QTest::mouseClick(task.hideText, Qt::LeftButton);
    task.form->close();
}

// The key stands on the blue ground beside the buttons, each answer on one
// line and all of them inside the box.
void TaskScreenTest::keyFitsItsBox()
{
    QFETCH(int, index);
    const TaskScreen& task = tasks[index];
    QVERIFY(Activate(task.form));
    task.results->click();
    QVERIFY(task.key->WholeTextFits());
    // A wrapped line could still leave the whole text inside the box, so the rows of each line are
    // counted as well.
    for (int line = 0; line < task.key->Lines->Count(); ++line)
        QVERIFY2(task.key->RowCount(line) <= 1, qPrintable((*task.key->Lines)[line]));
    QVERIFY(task.key->geometry().left() > task.hideText->geometry().right());
    QCOMPARE(task.key->palette().color(QPalette::Base), QColor(33, 185, 248));
    task.hideText->click();
    task.form->close();
}

void TaskScreenTest::tabVisitsTheAnswersThenTheShownButton()
{
    QFETCH(int, index);
    const TaskScreen& task = tasks[index];
    QVERIFY(Activate(task.form));
    // The first round tabs with Results shown and ends by pressing it, which brings up the other
    // button for the second round; pressing that one returns the screen to where it began.
    for (TBitBtn* shown : {task.results, task.hideText}) {
        // Needed in the second round above all: the first one ends with no focus widget, and the
        // key press needs one to go to.
        task.answers.first()->setFocus();
        // With the 6 answers of Task 1 the Tab presses reach Edit2 to Edit6, the shown button and
        // Edit1 again, 7 in all; the sheet and the key box are passed over.
        QList<QWidget*> cycle(task.answers.begin() + 1, task.answers.end());
        cycle << shown << task.answers.first();
        for (QWidget* next : cycle) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // Space on the shown button changes the state; the button it hides
        // had the focus, and no control has it now.
        shown->setFocus();
        QTest::keyClick(shown, Qt::Key_Space);
        QVERIFY(!shown->isVisible());
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }
    task.form->close();
}

void TaskScreenTest::answersSurviveEveryChange()
{
    QFETCH(int, index);
    const TaskScreen& task = tasks[index];
    QVERIFY(Activate(task.form));
    // The fields have to be empty here, since typing adds to what they hold; no test declared
    // earlier types into them.
    for (int i = 0; i < task.answers.size(); ++i)
        QTest::keyClicks(task.answers[i], QStringLiteral("answer %1").arg(i + 1));
    QTest::mouseClick(task.results, Qt::LeftButton);
    // Closed here with the key shown and further down with it hidden: both states, and the typed
    // answers, have to be there when the same form is shown again.
    QVERIFY(task.form->close());
    QVERIFY(Activate(task.form));
    QVERIFY(task.hideText->isVisible() && task.key->isVisible());
    QTest::mouseClick(task.hideText, Qt::LeftButton);
    QVERIFY(task.form->close());
    QVERIFY(Activate(task.form));
    QVERIFY(task.results->isVisible() && !task.key->isVisible());
    for (int i = 0; i < task.answers.size(); ++i)
        QCOMPARE(task.answers[i]->text(), QStringLiteral("answer %1").arg(i + 1));
    task.form->close();
}

void TaskScreenTest::missingKeyFileShowsTheErrorAndIsTriedAgain()
{
    QFETCH(int, index);
    const TaskScreen& task = tasks[index];
    QVERIFY(Activate(task.form));
    const QString moved = task.keyFile + QStringLiteral(".away");
    QVERIFY(QFile::rename(task.keyFile, moved));
    RecordedBoxes().clear();
    QTest::mouseClick(task.results, Qt::LeftButton);
    QCOMPARE(RecordedBoxes(), QStringList{Application->Title() + "|File not found."});
    // The failed read still switches the buttons, and the box is emptied even if an earlier test
    // had left the key in it.
    QVERIFY(!task.results->isVisible() && task.hideText->isVisible() && task.key->isVisible());
    QCOMPARE(task.key->Lines->Count(), 0);

    QTest::mouseClick(task.hideText, Qt::LeftButton);
    QVERIFY(QFile::rename(moved, task.keyFile));
    QTest::mouseClick(task.results, Qt::LeftButton);
    QCOMPARE(task.key->Lines->Text(), BoxText(task.keyFile));
    QCOMPARE(RecordedBoxes().size(), 1);
    RecordedBoxes().clear();
    QTest::mouseClick(task.hideText, Qt::LeftButton);
    task.form->close();
}

// Before the first "Results" the key box is there, unseen: a click into it
// puts the caret there, under the text pointer.
void TaskScreenTest::unseenKeyBoxTakesTheCaretOnAClick()
{
    QVERIFY(Activate(FT1));
    QVERIFY(FT1->Memo2->isVisible());
    QTest::mouseClick(FT1->Memo2->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), FT1->Memo2);
    QCOMPARE(FT1->Memo2->viewport()->cursor().shape(), Qt::IBeamCursor);
    FT1->close();
}

CAPITOL_TEST_MAIN(TaskScreenTest)
#include "TaskScreenTest.moc"
