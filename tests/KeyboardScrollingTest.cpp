// The text boxes with a scroll bar scroll from the keyboard, by the keys the
// focused control leaves unused, as their scroll bars do from the mouse; the
// focus and the tab order stay as they were, and nothing of a text is passed
// over a page at a time.
#include "TestSupport.h"

#include "TBitBtn.h"
#include "TEdit.h"
#include "TForm.h"
#include "TMemo.h"
#include "UT6.h"
#include "UnListen.h"
#include "UnUoE.h"
#include "UnitR11.h"
#include "UnitR13.h"
#include "UnitR21.h"

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

struct ScrollingScreen
{
    const char* name;
    TForm* form;
    TMemo* box;
};

QList<ScrollingScreen> scrollingScreens;

// A key pressed where the keyboard is, as the learner presses it.
void Press(TForm* form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : form, Qt::Key(key), modifiers);
}

// Where the rows shown at the top and at the foot of the box start.
TMemo::Position TopShown(TMemo* box)
{
    return box->PositionAt(QPoint(0, 0));
}
TMemo::Position FootShown(TMemo* box)
{
    return box->PositionAt(QPoint(0, box->viewport()->height() - 1));
}

// Whether the end of the text is in view.
bool EndShown(TMemo* box)
{
    const int last = box->Lines->Count() - 1;
    return !box->CharacterRect({last, int(box->Lines->Length(last))}).isEmpty();
}

// The first picture button in the screen's tab order, if it has one.
TBitBtn* FirstPictureButton(TForm* form)
{
    for (QWidget* control : form->TabOrder()) {
        if (auto* button = qobject_cast<TBitBtn*>(control); button && button->isVisible())
            return button;
    }
    return nullptr;
}

} // namespace

class KeyboardScrollingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scrollingKeysScrollTheBox_data();
    void scrollingKeysScrollTheBox();
    void pagingPassesNoTextOver_data();
    void pagingPassesNoTextOver();
    void keysTheFocusedControlUsesStayWithIt();

private:
    QTemporaryDir workingFolder;
};

void KeyboardScrollingTest::initTestCase()
{
    QVERIFY(workingFolder.isValid());
    QVERIFY(CopyFolder(SourcePath("content"), workingFolder.path()));
    // The bundled sheet of task 6 fits its box; this one is longer, and one of
    // its lines is taller than the box.
    QByteArray sheet = QByteArray("A line taller than its box:").append(QByteArray(" word").repeated(600)).append("\n");
    for (int line = 1; line <= 40; ++line)
        sheet.append("Line ").append(QByteArray::number(line)).append("\n");
    QVERIFY(WriteFile(workingFolder.filePath("texty/UoE/task 6.txt"), sheet));
    const QStringList boxes = CreateScreensIn(workingFolder.path());
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    scrollingScreens = {
        {"Listening", FormListen, FormListen->Memo1},    {"Executive Branch", FormR11, FormR11->Memo1},
        {"Legislative Branch", FormR13, FormR13->Memo1}, {"USA - History and Now", FormR21, FormR21->Memo1},
        {"Use of English", FormUoE, FormUoE->Memo1},     {"Task 6", FT6, FT6->Memo1},
    };
}

void KeyboardScrollingTest::scrollingKeysScrollTheBox_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < scrollingScreens.size(); ++i)
        QTest::newRow(scrollingScreens[i].name) << i;
}

// With the focus where the screen puts it (the player, an answer field, a
// picture button or no control at all), then on a picture button: each key
// moves the scroll bar, and the focus stays where it was.
void KeyboardScrollingTest::scrollingKeysScrollTheBox()
{
    QFETCH(int, index);
    const ScrollingScreen& screen = scrollingScreens[index];
    QVERIFY(Activate(screen.form));
    TMemo* box = screen.box;
    QVERIFY2(!box->WholeTextFits(), "the text is longer than its box");
    box->verticalScrollBar()->setValue(0);
    const TMemo::Position start;
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != box);

    Press(screen.form, Qt::Key_PageDown);
    QVERIFY(TopShown(box) > start);
    Press(screen.form, Qt::Key_PageUp);
    QCOMPARE(TopShown(box), start);
    Press(screen.form, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(EndShown(box));
    Press(screen.form, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(TopShown(box), start);
    QCOMPARE(QApplication::focusWidget(), focused);

    if (TBitBtn* button = FirstPictureButton(screen.form))
        button->setFocus(Qt::TabFocusReason);
    focused = QApplication::focusWidget();
    Press(screen.form, Qt::Key_Down);
    QVERIFY(TopShown(box) > start);
    Press(screen.form, Qt::Key_Up);
    QCOMPARE(TopShown(box), start);
    QCOMPARE(QApplication::focusWidget(), focused);
    screen.form->close();
}

void KeyboardScrollingTest::pagingPassesNoTextOver_data()
{
    scrollingKeysScrollTheBox_data();
}

// Page after page down to the end and back: each page down starts no further
// on than the row at the foot of the page before, each page up ends no further
// back than the row at the top of the page before.
void KeyboardScrollingTest::pagingPassesNoTextOver()
{
    QFETCH(int, index);
    const ScrollingScreen& screen = scrollingScreens[index];
    QVERIFY(Activate(screen.form));
    TMemo* box = screen.box;
    box->verticalScrollBar()->setValue(0);
    for (int pages = 0; !EndShown(box); ++pages) {
        QVERIFY2(pages < 1000, "Page Down reaches the end");
        const TMemo::Position foot = FootShown(box);
        const TMemo::Position top = TopShown(box);
        Press(screen.form, Qt::Key_PageDown);
        QVERIFY(TopShown(box) > top);
        QVERIFY2(TopShown(box) <= foot, "no text is passed over");
    }
    for (int pages = 0; TopShown(box) > TMemo::Position{}; ++pages) {
        QVERIFY2(pages < 1000, "Page Up reaches the start");
        const TMemo::Position top = TopShown(box);
        Press(screen.form, Qt::Key_PageUp);
        QVERIFY2(FootShown(box) >= top, "no text is passed over");
    }
    screen.form->close();
}

// An answer field keeps Up and Down; a text box that was clicked (its caret
// in it) keeps every key and the other box stays where it was.
void KeyboardScrollingTest::keysTheFocusedControlUsesStayWithIt()
{
    QVERIFY(Activate(FT6));
    TMemo* sheet = FT6->Memo1;
    sheet->verticalScrollBar()->setValue(0);
    FT6->Edit1->setFocus(Qt::TabFocusReason);
    Press(FT6, Qt::Key_Down);
    DrainEvents();
    QCOMPARE(TopShown(sheet), TMemo::Position{});
    QCOMPARE(QApplication::focusWidget(), FT6->Edit1);

    QTest::mouseClick(FT6->Memo2->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), FT6->Memo2);
    Press(FT6, Qt::Key_PageDown);
    Press(FT6, Qt::Key_End, Qt::ControlModifier);
    DrainEvents();
    QCOMPARE(TopShown(sheet), TMemo::Position{});
    FT6->close();
}

CAPITOL_TEST_MAIN(KeyboardScrollingTest)
#include "KeyboardScrollingTest.moc"
