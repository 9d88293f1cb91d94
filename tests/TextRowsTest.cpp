// The rows of a text without a box: where a long line's segments begin, how
// its rows follow one another across them, the rows that places at a row's
// edge fall in, and where the rows below a top row in the middle of a line
// stand.
#include "TestSupport.h"

#include "TStrings.h"
#include "TextRows.h"

#include <QFont>

namespace {

constexpr int Edge = TextRows::SegmentLength;

QFont TwentyPixels()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(20);
    return font;
}

// A line of letters a little longer than one segment, with a blank at the
// given place before the segment's edge (none when negative).
QString LineWithBlank(int place, QChar blank)
{
    QString line(Edge + 1000, QLatin1Char('x'));
    if (place >= 0)
        line[place] = blank;
    return line;
}

TStrings Lines(const QStringList& content)
{
    TStrings lines([] {});
    lines.AddStrings(content);
    return lines;
}

// The rows of the lines in a column 200 pixels wide.
TextRows RowsOf(const TStrings& lines)
{
    return TextRows(lines, TwentyPixels(), 200, true);
}

} // namespace

class TextRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowOneAnotherAcrossSegmentEdges();
    void placesAtRowEdgesFallInTheirRows();
    void rowsBelowATopRowStandFromIt();
};

// A segment begins after the last blank within reach before its edge, at the
// edge itself without one; walked row by row, the rows cover the line without
// a gap or an overlap, and the first row of the second segment begins where
// the segment does.
void TextRowsTest::rowsFollowOneAnotherAcrossSegmentEdges()
{
    const struct
    {
        const char* name;
        int blankAt;
        QChar blank;
        int segmentStart;
    } cases[] = {
        {"space near the edge", Edge - 10, QLatin1Char(' '), Edge - 9},
        {"tab near the edge", Edge - 10, QLatin1Char('\t'), Edge - 9},
        {"space right before the edge", Edge - 1, QLatin1Char(' '), Edge},
        {"space at the far end of the reach", Edge - TextRows::SpaceSearch, QLatin1Char(' '),
         Edge - TextRows::SpaceSearch + 1},
        {"space out of reach", Edge - TextRows::SpaceSearch - 1, QLatin1Char(' '), Edge},
        {"no blank", -1, QLatin1Char(' '), Edge},
    };
    for (const auto& test : cases) {
        const QString line = LineWithBlank(test.blankAt, test.blank);
        const TStrings lines = Lines({line});
        const TextRows rows = RowsOf(lines);
        QVERIFY2(rows.SegmentCount(0) == 2, test.name);
        QVERIFY2(rows.SegmentStart(0, 1) == test.segmentStart, test.name);

        int end = 0;
        int count = 0;
        for (TextRows::Row row{};; row = rows.Advance(row, 1)) {
            const auto [first, last] = rows.RowColumns(rows.InRow(row, 0));
            QVERIFY2(first == end && last > first, test.name);
            if (row.segment == 1 && row.row == 0)
                QVERIFY2(first == test.segmentStart, test.name);
            end = last;
            ++count;
            if (row == rows.LastRowOf(0))
                break;
        }
        QVERIFY2(end == line.size(), test.name);
        QVERIFY2(count == rows.RowCount(0), test.name);
    }
}

// A wrapped line of words, two segments long: the place at a row's end is the
// next row's first; the caret's row end in the last row of a segment stops
// before the space the segment ends with, and Left and Right step across the
// segment's edge.
void TextRowsTest::placesAtRowEdgesFallInTheirRows()
{
    const QString words = QStringLiteral("The Senate has one hundred members, two from every state. ").repeated(100);
    const TStrings lines = Lines({words, QStringLiteral("next")});
    const TextRows rows = RowsOf(lines);
    QCOMPARE(rows.SegmentCount(0), 2);
    const int edge = rows.SegmentStart(0, 1);
    QCOMPARE(words[edge - 1], QLatin1Char(' '));
    const int firstEnd = rows.RowColumns({0, 0}).second;
    QCOMPARE(words[firstEnd - 1], QLatin1Char(' '));
    const TextRows::Row lastOfFirstSegment = rows.Advance({0, 1, 0}, -1);
    QCOMPARE(lastOfFirstSegment.segment, 0);

    const struct
    {
        const char* name;
        TextRows::Position place;
        TextRows::Row row;
    } places[] = {
        {"the space a row broke at", {0, firstEnd - 1}, {0, 0, 0}},
        {"the end of a wrapped row", {0, firstEnd}, {0, 0, 1}},
        {"the space a segment ends with", {0, edge - 1}, lastOfFirstSegment},
        {"a segment's edge", {0, edge}, {0, 1, 0}},
        {"the end of the line", {0, int(words.size())}, rows.LastRowOf(0)},
        {"a line after it", {1, 2}, {1, 0, 0}},
    };
    for (const auto& test : places)
        QVERIFY2(rows.RowOf(test.place) == test.row, test.name);

    const TextRows::Position beforeEdge{0, edge - 1};
    const TextRows::Position atEdge{0, edge};
    QCOMPARE(rows.RowEnd({0, rows.RowColumns(beforeEdge).first}), beforeEdge);
    QCOMPARE(rows.RowStart(atEdge), atEdge);
    QCOMPARE(rows.NextChar(beforeEdge), atEdge);
    QCOMPARE(rows.PreviousChar(atEdge), beforeEdge);
}

// With a top row in the second segment of a long line, a character's box is
// counted from that row's top left and points back to the character; a place
// above the top, or below the height given, has no box, and a point above the
// top falls in the row before it.
void TextRowsTest::rowsBelowATopRowStandFromIt()
{
    const QString words = QStringLiteral("Each state has two senators. ").repeated(200);
    const TStrings lines = Lines({words});
    const TextRows rows = RowsOf(lines);
    const TextRows::Row top{0, 1, 0};
    const TextRows::Row below = rows.Advance(top, 1);
    const int topStart = rows.SegmentStart(0, 1);
    const int belowStart = rows.RowColumns(rows.InRow(below, 0)).first;
    const qreal height = rows.RowHeight(top) + rows.RowHeight(below);

    const struct
    {
        const char* name;
        TextRows::Position place;
        qreal y;
    } shown[] = {
        {"the top row's first character", {0, topStart}, 0},
        {"a character within the top row", {0, topStart + 3}, 0},
        {"the next row's first character", {0, belowStart}, rows.RowHeight(top)},
    };
    for (const auto& test : shown) {
        const QRectF box = rows.CharacterBox(top, test.place, height);
        QVERIFY2(!box.isEmpty() && box.y() == test.y, test.name);
        QVERIFY2(rows.PositionAt(top, box.topLeft() + QPointF(1, box.height() / 2)) == test.place, test.name);
    }
    QCOMPARE(rows.CharacterBox(top, {0, topStart}, height).x(), 0.0);
    QVERIFY(rows.CharacterBox(top, {0, topStart - 2}, height).isNull());
    QVERIFY(rows.CharacterBox(top, {0, belowStart}, rows.RowHeight(top)).isNull());
    QCOMPARE(rows.RowOf(rows.PositionAt(top, QPointF(10, -1))), rows.Advance(top, -1));
}

CAPITOL_TEST_MAIN(TextRowsTest)
#include "TextRowsTest.moc"
