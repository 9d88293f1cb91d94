// The error box: the full-stop rule, and the modal stop box that gives the
// focus back where it was.
#include "TestSupport.h"

#include "EInOutError.h"
#include "ErrorBox.h"
#include "MessageBox.h"
#include "TApplication.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// Checks the error box from its wording to its behaviour on screen. Two table-driven tests cover
// the text: the message an EInOutError carries for its code, and the full stop ErrorBoxText adds
// to it. The other two open a real box through ShowErrorBox, which blocks until the box is
// answered, so each queues a timer callback beforehand to inspect and close it from inside. They
// also take the message box recorder out for that call and put one back afterwards.
class ErrorBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void fullStopFollowsTheLastCharacter_data();
    void fullStopFollowsTheLastCharacter();
    void messagesFollowTheErrorCode_data();
    void messagesFollowTheErrorCode();
    void stopBoxIsModalAndGivesTheFocusBack();
    void ctrlCCopiesTheBox();
};

// The last character's code decides: one above the full stop (0x2E) gets a full stop added, while
// the full stop itself and anything below it leave the message as it is.
void ErrorBoxTest::fullStopFollowsTheLastCharacter_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "File not found"
                            << "File not found.";
    QTest::newRow("digit") << "I/O error 32"
                           << "I/O error 32.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("exclamation mark") << "Stop!"
                                      << "Stop!";
    QTest::newRow("closing parenthesis") << "Failed (twice)"
                                         << "Failed (twice)";
    QTest::newRow("comma") << "Failed,"
                           << "Failed,";
    QTest::newRow("space") << "Failed "
                           << "Failed ";
    // The hyphen is 0x2D, one below the full stop, so together with the slash at 0x2F it pins the
    // limit from both sides.
    QTest::newRow("hyphen, below the full stop") << "Failed -"
                                                 << "Failed -";
    QTest::newRow("slash, just above it") << "in/out/"
                                          << "in/out/.";
    // The two bytes are the UTF-8 form of U+010D, a single character well above 0x2E, so the full
    // stop is added.
    QTest::newRow("letter beyond ASCII") << QString::fromUtf8("Chyba \xc4\x8d") << QString::fromUtf8("Chyba \xc4\x8d.");
    // There is no last character to look at, and the text stays empty instead of becoming a lone
    // full stop.
    QTest::newRow("empty") << ""
                           << "";
}

void ErrorBoxTest::fullStopFollowsTheLastCharacter()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

void ErrorBoxTest::messagesFollowTheErrorCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("2") << 2 << "File not found";
    QTest::newRow("3") << 3 << "Invalid filename";
    QTest::newRow("4") << 4 << "Too many open files";
    QTest::newRow("5") << 5 << "File access denied";
    // Codes without a wording of their own fall back to "I/O error" and the number.
    QTest::newRow("32") << 32 << "I/O error 32";
    QTest::newRow("105") << 105 << "I/O error 105";
}

void ErrorBoxTest::messagesFollowTheErrorCode()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    const EInOutError error(code);
    QCOMPARE(error.ErrorCode(), code);
    // The message itself has no full stop; that comes only when ErrorBoxText prepares it for the
    // box.
    QCOMPARE(QString::fromUtf8(error.what()), message);
}

void ErrorBoxTest::stopBoxIsModalAndGivesTheFocusBack()
{
    QWidget screen;
    auto* layout = new QVBoxLayout(&screen);
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    auto* button = new QPushButton(QStringLiteral("Click"));
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(button);
    int clicks = 0;
    // Counts the clicks that reach the button, which shows whether the box blocks the screen
    // behind it.
    connect(button, &QPushButton::clicked, [&] { ++clicks; });
    screen.show();
    screen.activateWindow();
    QVERIFY(WaitActive(&screen));
    // The second field gets the focus, not the first, so that focus merely landing on the first
    // widget of the screen would not pass for focus given back.
    second->setFocus();
    // The button holds the mouse when the box opens, so the callback can tell whether showing the
    // box released it.
    button->grabMouse();

    struct Seen
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString caption, text;
        QList<QAbstractButton*> buttons;
        bool modal = false;
        bool mouseReleased = false;
    } seen;
    // Queued before the box exists; it fires in the event loop the box runs while ShowErrorBox is
    // blocked.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        // The values are copied while the box is open and compared after it closes, because a
        // failed check in this lambda would leave only the lambda, with the box still unanswered.
        // Of the buttons only the count is used later, as the pointers need not outlive the box.
        seen = {box->icon(),
                box->windowTitle(),
                box->text(),
                box->buttons(),
                box->windowModality() == Qt::ApplicationModal,
                !QWidget::mouseGrabber()};
        // A click as the window system delivers it, which modality can block.
        QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
        box->button(QMessageBox::Ok)->click();
    });
    SetMessageBoxRecorder({});
    {
        const Watchdog watchdog("the error box was not answered");
        ShowErrorBox(EInOutError(2));
    }
    SetMessageBoxRecorder(
        [](const QString& caption, const QString& text) { RecordedBoxes().append(caption + QLatin1Char('|') + text); });

    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.caption, Application->Title());
    QCOMPARE(seen.text, QStringLiteral("File not found."));
    QCOMPARE(seen.buttons.size(), 1);
    QVERIFY(seen.modal);
    QVERIFY(seen.mouseReleased);
    QCOMPARE(clicks, 0);
    // Activation comes back from the window system in its own time, so it is waited for before the
    // focus is read.
    WAIT_COMPARE(QApplication::activeWindow(), &screen);
    QCOMPARE(QApplication::focusWidget(), second);
    // Once the box is gone the same click gets through.
    QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    // The count going from 0 to 1 proves that the click is aimed at the button, so the earlier 0
    // came from the box blocking it and not from a miss.
    QCOMPARE(clicks, 1);
}

// Ctrl+C on the box puts its caption, text and button on the clipboard
// between lines of dashes, as the system's message box does.
void ErrorBoxTest::ctrlCCopiesTheBox()
{
    // Emptied first, so that text left from before cannot pass for the box's own.
    QApplication::clipboard()->clear();
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box && WaitActive(box));
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        // The box is closed only after the key press, since ShowErrorBox returns once it is
        // answered.
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    SetMessageBoxRecorder({});
    {
        const Watchdog watchdog("the error box was not answered");
        ShowErrorBox(EInOutError(5));
    }
    SetMessageBoxRecorder(
        [](const QString& caption, const QString& text) { RecordedBoxes().append(caption + QLatin1Char('|') + text); });

    const QString rule = QStringLiteral("---------------------------\n");
    // Four rules enclose three parts: the title, the text for code 5 with its full stop added, and
    // the button's caption followed by three spaces.
    QCOMPARE(QApplication::clipboard()->text(),
             rule + Application->Title() + QStringLiteral("\n") + rule + QStringLiteral("File access denied.\n") + rule
                 + QStringLiteral("OK   \n") + rule);
}

CAPITOL_TEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"
