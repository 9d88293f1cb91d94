// The text box on its own: its lines, the caret the mouse and keys move, the
// rows a long line wraps into, the scroll range and copying.
#include "TestSupport.h"

#include "FormLayout.h"
#include "TMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonObject>
#include <QScrollBar>

#include <functional>
#include <memory>

namespace {

// A shown box in a 20 pixel font, with the given scroll bars and the lines
// "Memo1" as designed.
std::unique_ptr<TMemo> MakeBox(const char* scrollBars, QSize size)
{
    auto box = std::make_unique<TMemo>(nullptr);
    box->Load(
        ReadControlProperties<TMemoProperties>(QJsonObject{{"Font", QJsonObject{{"Name", "Arial"}, {"Height", 20}}},
                                                           {"ScrollBars", scrollBars},
                                                           {"Lines", QJsonArray{"Memo1"}}},
                                               QStringLiteral("test box")));
    box->resize(size);
    box->show();
    return box;
}

QStringList Numbered(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("Line %1").arg(i));
    return lines;
}

// The middle of the given row of one-row lines, a little way in.
QPoint RowPoint(TMemo* box, int row)
{
    const int spacing = box->fontMetrics().lineSpacing();
    return QPoint(10, 1 + row * spacing + spacing / 2);
}

} // namespace

class TextBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void linesFollowTheirChanges();
    void clickPlacesTheCaretInTheClickedLine();
    void caretKeysScrollABoxWithoutScrollBar();
    void leftAndRightCrossLineEnds();
    void pageKeysMoveAPageLessOneRow();
    void aLongLineWrapsIntoRows();
    void aLineWithoutBreaksWrapsByCharacters();
    void rowsOfALongLineStartAtWords();
    void scrollRangeFollowsTheLineCount();
    void copyTakesTheSelection();
};

void TextBoxTest::linesFollowTheirChanges()
{
    struct Case
    {
        const char* name;
        std::function<void(TStrings&)> change;
        QStringList expected;
    };
    const Case cases[] = {
        {"designed", [](TStrings&) {}, {"Memo1"}},
        {"cleared", [](TStrings& lines) { lines.Clear(); }, {}},
        {"added",
         [](TStrings& lines) {
             lines.Add("a");
             lines.Add("");
         },
         {"Memo1", "a", ""}},
        {"added many",
         [](TStrings& lines) {
             lines.AddStrings({"b", "c"});
         },
         {"Memo1", "b", "c"}},
        {"added none", [](TStrings& lines) { lines.AddStrings({}); }, {"Memo1"}},
        {"refilled",
         [](TStrings& lines) {
             lines.Clear();
             lines.AddStrings({"x", "", "y"});
         },
         {"x", "", "y"}},
    };
    for (const Case& test : cases) {
        auto box = MakeBox("ssNone", QSize(300, 100));
        test.change(*box->Lines);
        QVERIFY2(box->Lines->Count() == test.expected.size(), test.name);
        QString text;
        for (int i = 0; i < test.expected.size(); ++i) {
            QVERIFY2((*box->Lines)[i] == test.expected[i], test.name);
            text += test.expected[i] + '\n';
        }
        QVERIFY2(box->Lines->Text() == text, test.name);
    }
}

void TextBoxTest::clickPlacesTheCaretInTheClickedLine()
{
    auto box = MakeBox("ssNone", QSize(400, 200));
    box->Lines->Clear();
    box->Lines->AddStrings({"first", "second line", "third"});
    for (int row = 0; row < 3; ++row) {
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, RowPoint(box.get(), row) + QPoint(300, 0));
        QCOMPARE(box->CaretLine(), row);
        QCOMPARE(box->CaretColumn(), (*box->Lines)[row].size());
    }
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(2, RowPoint(box.get(), 1).y()));
    QCOMPARE(box->CaretLine(), 1);
    QCOMPARE(box->CaretColumn(), 0);
    // Below the text the caret goes to the last line.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(2, 190));
    QCOMPARE(box->CaretLine(), 2);
}

// Without a scroll bar the text below is reached only by moving the caret:
// the box follows it row by row, and to the end.
void TextBoxTest::caretKeysScrollABoxWithoutScrollBar()
{
    auto box = MakeBox("ssNone", QSize(300, 120));
    box->Lines->Clear();
    box->Lines->AddStrings(Numbered(30));
    QScrollBar* scroll = box->verticalScrollBar();
    QVERIFY(!box->WholeTextFits());
    QVERIFY(scroll->maximum() > 0);
    QCOMPARE(scroll->value(), 0);

    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, RowPoint(box.get(), 0));
    const int shown = (box->viewport()->height() - 1) / box->fontMetrics().lineSpacing();
    for (int i = 1; i < shown; ++i)
        QTest::keyClick(box.get(), Qt::Key_Down);
    QCOMPARE(box->CaretLine(), shown - 1);
    QCOMPARE(scroll->value(), 0);
    QTest::keyClick(box.get(), Qt::Key_Down);
    QCOMPARE(scroll->value(), 1);

    QTest::keyClick(box.get(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(box->CaretLine(), 29);
    QCOMPARE(box->CaretColumn(), (*box->Lines)[29].size());
    QCOMPARE(scroll->value(), scroll->maximum());
    QCOMPARE(scroll->maximum(), 30 - box->viewport()->height() / box->fontMetrics().lineSpacing());
    QTest::keyClick(box.get(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(box->CaretLine(), 0);
    QCOMPARE(scroll->value(), 0);
}

// Right at the end of a line goes to the start of the next, Left at the start
// to the end of the one before; neither goes past the text.
void TextBoxTest::leftAndRightCrossLineEnds()
{
    auto box = MakeBox("ssNone", QSize(300, 120));
    box->Lines->Clear();
    box->Lines->AddStrings({"ab", "cd"});
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, RowPoint(box.get(), 0) + QPoint(200, 0));
    QCOMPARE(box->CaretColumn(), 2);
    const struct
    {
        Qt::Key key;
        int line, column;
    } steps[] = {
        {Qt::Key_Right, 1, 0}, {Qt::Key_Left, 0, 2},  {Qt::Key_Left, 0, 1},  {Qt::Key_Left, 0, 0},
        {Qt::Key_Left, 0, 0},  {Qt::Key_End, 0, 2},   {Qt::Key_Right, 1, 0}, {Qt::Key_Right, 1, 1},
        {Qt::Key_Right, 1, 2}, {Qt::Key_Right, 1, 2},
    };
    for (const auto& step : steps) {
        QTest::keyClick(box.get(), step.key);
        QCOMPARE(box->CaretLine(), step.line);
        QCOMPARE(box->CaretColumn(), step.column);
    }
}

// Page Down and Page Up move the caret and the text by the rows the box shows
// less one, so the row at the edge stays in sight.
void TextBoxTest::pageKeysMoveAPageLessOneRow()
{
    auto box = MakeBox("ssVertical", QSize(300, 120));
    box->Lines->Clear();
    box->Lines->AddStrings(Numbered(30));
    QScrollBar* scroll = box->verticalScrollBar();
    const int page = box->viewport()->height() / box->fontMetrics().lineSpacing() - 1;
    QVERIFY(page >= 2);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, RowPoint(box.get(), 0));

    for (int pages : {1, 2, 1, 0}) {
        const bool down = pages * page > box->CaretLine();
        QTest::keyClick(box.get(), down ? Qt::Key_PageDown : Qt::Key_PageUp);
        QCOMPARE(box->CaretLine(), pages * page);
        QCOMPARE(scroll->value(), pages * page);
    }
}

void TextBoxTest::aLongLineWrapsIntoRows()
{
    auto box = MakeBox("ssVertical", QSize(200, 200));
    const QString words = QStringLiteral("The Senate has one hundred members, two from every state. ").repeated(3);
    box->Lines->Add(words);
    QCOMPARE(box->RowCount(0), 1);
    const int narrow = box->RowCount(1);
    QVERIFY(narrow > 3);
    // The rows break between words.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, RowPoint(box.get(), 1) + QPoint(300, 0));
    QCOMPARE(box->CaretLine(), 1);
    QTest::keyClick(box.get(), Qt::Key_End);
    QCOMPARE(words[box->CaretColumn()], ' ');

    box->resize(600, 200);
    const int wide = box->RowCount(1);
    QVERIFY(wide > 1);
    QVERIFY(wide < narrow);
}

// Two million letters without a space: the rows break between letters at
// the box's width, and the caret reaches the far end of the line, which is
// laid out only where it is shown.
void TextBoxTest::aLineWithoutBreaksWrapsByCharacters()
{
    auto box = MakeBox("ssVertical", QSize(300, 200));
    const int length = 2'000'000;
    box->Lines->Clear();
    box->Lines->Add(QString(length, 'W'));
    box->Lines->Add(QStringLiteral("after"));
    QVERIFY(!box->grab().isNull());
    box->setFocus();
    QTest::keyClick(box.get(), Qt::Key_End);
    const int rowLength = box->CaretColumn();
    QVERIFY(rowLength > 1);
    QVERIFY(rowLength < 300 / 8);

    QTest::keyClick(box.get(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(box->CaretLine(), 1);
    QTest::keyClick(box.get(), Qt::Key_Home);
    QTest::keyClick(box.get(), Qt::Key_Left);
    QCOMPARE(box->CaretLine(), 0);
    QCOMPARE(box->CaretColumn(), length);
    QTest::keyClick(box.get(), Qt::Key_Home);
    QVERIFY(box->CaretColumn() < length);
    QVERIFY(box->CaretColumn() >= length - rowLength);
    QVERIFY(!box->grab().isNull());
}

// A line far longer than the part laid out at once (a few thousand
// characters): its rows follow one another without a gap, and each starts at
// a word, also where one such part gives way to the next.
void TextBoxTest::rowsOfALongLineStartAtWords()
{
    auto box = MakeBox("ssVertical", QSize(300, 200));
    const QString words = QStringLiteral("The Senate has one hundred members, two from every state. ").repeated(400);
    box->Lines->Clear();
    box->Lines->Add(words);
    int rows = 0;
    for (int column = 0; column < words.size(); ++rows) {
        const auto [first, end] = box->Rows().RowColumns({0, column});
        QCOMPARE(first, column);
        QVERIFY(end > first);
        QVERIFY2(words[first] != QLatin1Char(' '), qPrintable(QStringLiteral("row %1 starts with a space").arg(rows)));
        column = end;
    }
    QVERIFY(rows > 100);
}

// The scroll bar counts lines: the last page ends with the last line.
void TextBoxTest::scrollRangeFollowsTheLineCount()
{
    auto box = MakeBox("ssVertical", QSize(300, 150));
    QScrollBar* scroll = box->verticalScrollBar();
    QCOMPARE(scroll->maximum(), 0);
    const int fit = box->viewport()->height() / box->fontMetrics().lineSpacing();
    box->Lines->AddStrings(Numbered(99));
    QCOMPARE(scroll->maximum(), 100 - fit);
    scroll->setValue(scroll->maximum());
    box->Lines->Add("one more");
    QCOMPARE(scroll->maximum(), 101 - fit);
    QCOMPARE(scroll->value(), 100 - fit);
    box->Lines->Clear();
    QCOMPARE(scroll->maximum(), 0);
    QCOMPARE(scroll->value(), 0);
    QVERIFY(box->WholeTextFits());
}

void TextBoxTest::copyTakesTheSelection()
{
    auto box = MakeBox("ssNone", QSize(400, 200));
    box->Lines->Clear();
    box->Lines->AddStrings({"alpha beta", "gamma"});
    QClipboard* clipboard = QApplication::clipboard();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(2, RowPoint(box.get(), 0).y()));
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(box.get(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(box.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), "alpha ");

    // A drag selects across lines.
    const QPoint start(2, RowPoint(box.get(), 0).y());
    const QPoint end = RowPoint(box.get(), 1) + QPoint(300, 0);
    QTest::mousePress(box->viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(box->viewport(), end);
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, end);
    QCOMPARE(box->SelectedText(), "alpha beta\ngamma");

    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, start);
    QCOMPARE(box->SelectedText(), QString());
    QTest::keyClick(box.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), "alpha beta\ngamma");
}

CAPITOL_TEST_MAIN(TextBoxTest)
#include "TextBoxTest.moc"
