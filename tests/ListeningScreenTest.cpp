// The listening screen with its key-words and results windows, on a copy of
// the bundled content whose track is the two-second test recording.
#include "TestSupport.h"

#include "TApplication.h"
#include "UnKeyWords.h"
#include "UnListen.h"
#include "UnResults.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// The path is relative, so it names a file under whichever folder is current: the content copy in
// most tests, an empty folder in the missing-track test.
const QString Transcript = QStringLiteral("texty/listening.txt");

// Folds the three button states into one string such as "+Play -Pause +Prev", so a single
// comparison checks them together and a failure shows which one differs.
QString Enabled(const TMediaPlayer* player)
{
    QStringList states;
    // The first element spells out std::pair because the list's element type is deduced from it;
    // the bare braces after it then convert to that type.
    for (auto [button, name] : {std::pair{btPlay, "Play"}, {btPause, "Pause"}, {btPrev, "Prev"}})
        states.append((player->IsButtonEnabled(button) ? "+" : "-") + QLatin1String(name));
    return states.join(QLatin1Char(' '));
}

// Sends a mouse click to the middle of the button's rectangle instead of calling the player, so a
// disabled button can be clicked as a learner would click it.
void Click(TMediaPlayer* player, TMPBtnType button)
{
    QTest::mouseClick(player, Qt::LeftButton, {}, player->ButtonRect(button).center());
}

// Builds the form in which an error box is recorded: the application's title, a bar, then the
// message.
QString Box(const QString& text)
{
    return Application->Title() + QLatin1Char('|') + text;
}

// Every line of the box is one line on screen and all of them are in view.
bool FitsWithoutScrolling(TMemo* box)
{
    for (int line = 0; line < box->Lines->Count(); ++line) {
        if (box->RowCount(line) > 1)
            return false;
    }
    return box->WholeTextFits() && box->verticalScrollBar()->maximum() == 0;
}

} // namespace

// The tests share the global screens that initTestCase makes once, and Qt Test runs the slots in
// the order declared here. The order matters: startsStopped expects position 0 and the transcript
// as first read, while later tests play the track to its end and reload the memo. Tests that open
// a shared screen close it again for the next one.
class ListeningScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void startsStoppedWithThePlayerReadyAndTheTranscriptShown();
    void keyWordsAndResultsShowTheirFiles();
    void keyWordsAndResultsFitTheirBoxes();
    void tabOrderStartsAtThePlayer();
    void closingTheScreenWhilePlayingLetsItPlayOn();
    void hideThenShowReadsTheChangedFile();
    void missingTranscriptOnShowLeavesHideTextOverWhatWasRead();
    void missingTrackGivesOneBoxAndAPlayerWithoutDevice();

private:
    QTemporaryDir content;
};

void ListeningScreenTest::initTestCase()
{
    QVERIFY(content.isValid());
    QVERIFY(CopyFolder(SourcePath("content"), content.path()));
    const QString track = content.filePath("poslech/14 Stopa 14.wma");
    // QFile::copy refuses to overwrite, so the bundled track has to go first. Checking the removal
    // also proves that the content has a track under this name.
    QVERIFY(QFile::remove(track));
    QVERIFY(QFile::copy(SourcePath("tests/data/short.wma"), track));
    const QStringList boxes = CreateScreensIn(content.path());
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
}

void ListeningScreenTest::init()
{
    // Runs before each test, so the box counts below start from zero.
    RecordedBoxes().clear();
    // The result is not checked because the file may already be gone, as after the
    // missing-transcript test. The copy that follows must succeed either way.
    QFile::remove(Transcript);
    QVERIFY(QFile::copy(SourcePath("content/texty/listening.txt"), Transcript));
}

void ListeningScreenTest::startsStoppedWithThePlayerReadyAndTheTranscriptShown()
{
    TMediaPlayer* player = FormListen->MediaPlayer1;
    QCOMPARE(player->FileName, "poslech\\14 Stopa 14.wma");
    // Nothing plays until the learner clicks Play.
    DrainEvents();
    QCOMPARE(Enabled(player), "+Play -Pause +Prev");
    QCOMPARE(player->Mode(), mpStopped);
    QCOMPARE(player->Position(), 0);
    QCOMPARE(FormListen->Memo1->Lines->Text(), BoxText(Transcript));
    // isVisibleTo tells whether the button would show if the form were shown, so this works while
    // the screen is still closed.
    QVERIFY(FormListen->BitBtn1->isVisibleTo(FormListen));
    QVERIFY(!FormListen->BitBtn2->isVisibleTo(FormListen));
}

void ListeningScreenTest::keyWordsAndResultsShowTheirFiles()
{
    FormListen->BitBtn3->click();
    QVERIFY(FormKeyWords->isVisible());
    FormListen->BitBtn4->click();
    QVERIFY(FormResults->isVisible());
    QCOMPARE(FormKeyWords->Memo1->Lines->Text(), BoxText("texty/KeyWords.txt"));
    QCOMPARE(FormResults->Memo1->Lines->Text(), BoxText("texty/listen_results.txt"));
    FormKeyWords->close();
    FormResults->close();
}

void ListeningScreenTest::keyWordsAndResultsFitTheirBoxes()
{
    FormKeyWords->Show();
    FormResults->Show();
    // Row counts and the scroll range depend on the final layout, so both windows must be on
    // screen before they are measured.
    QVERIFY(WaitExposed(FormKeyWords));
    QVERIFY(WaitExposed(FormResults));
    QVERIFY(FitsWithoutScrolling(FormKeyWords->Memo1));
    QVERIFY(FitsWithoutScrolling(FormResults->Memo1));
    FormKeyWords->close();
    FormResults->close();
}

void ListeningScreenTest::tabOrderStartsAtThePlayer()
{
    QVERIFY(Activate(FormListen));
    QCOMPARE(QApplication::focusWidget(), FormListen->MediaPlayer1);
    // Focus starts on the player and the list ends with it, so the keys go once round the whole
    // ring. BitBtn2 is absent because it is hidden while the transcript shows.
    const QList<QWidget*> stops
        = {FormListen->BitBtn1, FormListen->BitBtn3, FormListen->Edit1,   FormListen->Edit2,       FormListen->Edit3,
           FormListen->Edit4,   FormListen->Edit5,   FormListen->Edit6,   FormListen->Edit7,       FormListen->Edit8,
           FormListen->Edit9,   FormListen->Edit10,  FormListen->BitBtn4, FormListen->MediaPlayer1};
    for (QWidget* stop : stops) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stop);
    }
    FormListen->close();
}

void ListeningScreenTest::closingTheScreenWhilePlayingLetsItPlayOn()
{
    TMediaPlayer* player = FormListen->MediaPlayer1;
    QVERIFY(Activate(FormListen));
    Click(player, btPlay);
    QVERIFY(FormListen->close());
    QVERIFY(FormListen->isHidden());
    QCOMPARE(player->Mode(), mpPlaying);
    // The position is sampled after closing, so the growth awaited next can only come from playing
    // on behind the hidden form.
    const qint64 closedAt = player->Position();
    WAIT_VERIFY(player->Position() > closedAt + 200);

    WAIT_COMPARE(player->Mode(), mpStopped);
    QVERIFY(Activate(FormListen));
    QCOMPARE(Enabled(player), "+Play -Pause +Prev");
    // The track ran out while the screen was closed; showing the screen again leaves the position
    // at the end and does not rewind it.
    QCOMPARE(player->Position(), player->Length());
    FormListen->close();
}

void ListeningScreenTest::hideThenShowReadsTheChangedFile()
{
    FormListen->BitBtn1->click();
    // Hiding empties the memo but leaves the memo itself visible; the two buttons swap places.
    QCOMPARE(FormListen->Memo1->Lines->Count(), 0);
    QVERIFY(FormListen->Memo1->isVisibleTo(FormListen));
    QVERIFY(!FormListen->BitBtn1->isVisibleTo(FormListen));
    QVERIFY(FormListen->BitBtn2->isVisibleTo(FormListen));

    QVERIFY(WriteFile(Transcript, "A changed transcript.\r\nIts second line.\r\n"));
    FormListen->BitBtn2->click();
    QCOMPARE(FormListen->Memo1->Lines->Text(), "A changed transcript.\nIts second line.\n");
    QVERIFY(FormListen->BitBtn1->isVisibleTo(FormListen));
    QVERIFY(!FormListen->BitBtn2->isVisibleTo(FormListen));
    QVERIFY(RecordedBoxes().isEmpty());
}

void ListeningScreenTest::missingTranscriptOnShowLeavesHideTextOverWhatWasRead()
{
    FormListen->BitBtn1->click();
    QVERIFY(QFile::remove(Transcript));
    FormListen->BitBtn2->click();
    // The failed read gives exactly one box, yet the buttons have swapped as after a successful
    // one, over a memo that BitBtn1 had emptied.
    QCOMPARE(RecordedBoxes(), QStringList{Box("File not found.")});
    QVERIFY(FormListen->BitBtn1->isVisibleTo(FormListen));
    QVERIFY(!FormListen->BitBtn2->isVisibleTo(FormListen));
    QCOMPARE(FormListen->Memo1->Lines->Count(), 0);
}

// Neither the track nor the transcript is there: only the track is tried.
void ListeningScreenTest::missingTrackGivesOneBoxAndAPlayerWithoutDevice()
{
    QTemporaryDir empty;
    QVERIFY(QDir::setCurrent(empty.path()));
    // A second listening screen beside the global one, made while the current folder is empty, so
    // its start-up meets the missing track.
    TFormListen* listen = nullptr;
    Application->CreateForm(listen);
    QVERIFY(listen);
    QCOMPARE(RecordedBoxes(), QStringList{Box("The track \"poslech\\14 Stopa 14.wma\" was not found.")});
    QCOMPARE(listen->Memo1->Lines->Count(), 0);
    QCOMPARE(listen->MediaPlayer1->Mode(), mpNotReady);
    QCOMPARE(Enabled(listen->MediaPlayer1), "-Play -Pause -Prev");

    QVERIFY(Activate(listen));
    QCOMPARE(QApplication::focusWidget(), listen->MediaPlayer1);
    Click(listen->MediaPlayer1, btPlay);
    // The click on the disabled Play button adds no box, while the Space key just below does reach
    // the player and reports the missing device.
    QCOMPARE(RecordedBoxes().size(), 1);
    QTest::keyClick(listen->MediaPlayer1, Qt::Key_Space);
    QCOMPARE(RecordedBoxes().last(), Box("No MCI device open."));

    QVERIFY(QDir().mkpath("texty"));
    QVERIFY(WriteFile(Transcript, "The transcript after all.\n"));
    listen->BitBtn1->click();
    listen->BitBtn2->click();
    QCOMPARE(listen->Memo1->Lines->Text(), "The transcript after all.\n");
    // Still two boxes, the track's and the device's: reading the transcript works without a track
    // and reports nothing.
    QCOMPARE(RecordedBoxes().size(), 2);
    listen->close();
    // Moves back before the temporary folder is deleted at the end of this scope, so the current
    // folder remains one that exists.
    QVERIFY(QDir::setCurrent(content.path()));
}

CAPITOL_TEST_MAIN(ListeningScreenTest)
#include "ListeningScreenTest.moc"
