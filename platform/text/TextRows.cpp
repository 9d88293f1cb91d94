/*
 * Splits each line into segments laid out separately, so that work on one place in a long line
 * needs only the layouts near it. A position is a line and a column in it; a row is a line, a
 * segment and a row within that segment's layout. Methods go from position to segment to layout,
 * taking the segment's start off columns on the way in and adding it on the way out. Line lengths
 * and layouts are kept once computed, and TrimCache drops the layouts when there are too many.
 */
#include "TextRows.h"

#include <QtMath>

#include <algorithm>

namespace {

// Beyond this many laid-out segments TrimCache starts the cache afresh.
constexpr size_t LayoutCacheSize = 512;

} // namespace

TextRows::TextRows(const TStrings& lines, const QFont& font, qreal width, bool wordWrap)
    : TextRows(lines, font, font, width, wordWrap)
{
}

// Only the address of the lines is kept, so they must outlive this object. Line breaks and glyph
// positions come from layoutFont, while font is what the finished layouts are drawn in.
TextRows::TextRows(const TStrings& lines, const QFont& font, const QFont& layoutFont, qreal width, bool wordWrap)
    : lines(&lines)
    , font(font)
    , layoutFont(layoutFont)
    , width(width)
    , wordWrap(wordWrap)
{
}

int TextRows::LineLength(int line) const
{
    // A line number past the stored lines counts as an empty line. It is not remembered, so a line
    // added there later is still measured.
    if (line >= lines->Count())
        return 0;
    // Finding a line's length can mean searching its bytes, so it is done once per line; a length
    // already stored is not measured again here.
    const auto [known, added] = lengths.try_emplace(line, 0);
    if (added)
        known->second = int(lines->Length(line));
    return known->second;
}

TextRows::Position TextRows::Within(Position position) const
{
    // The line is settled first because the column's limit depends on it. LineCount() must be at
    // least 1, or the clamp has no valid range.
    const int line = std::clamp(position.line, 0, LineCount() - 1);
    return {line, std::clamp(position.column, 0, LineLength(line))};
}

TextRows::Row TextRows::Within(Row row) const
{
    // Each limit depends on the part settled before it, so the order is line, segment, row. Only
    // upper limits are applied.
    const int line = std::min(row.line, LineCount() - 1);
    const int segment = std::min(row.segment, SegmentCount(line) - 1);
    return {line, segment, std::min(row.row, RowsIn(line, segment) - 1)};
}

int TextRows::SegmentCount(int line) const
{
    // Rounds up: exactly SegmentLength characters make one segment, one more makes two. An empty
    // line still has one, to give the caret a row.
    return std::max(1, (LineLength(line) + SegmentLength - 1) / SegmentLength);
}

// A segment starts after the last space in the characters before its place,
// or at its place when there is none; so each start is found on its own.
int TextRows::SegmentStart(int line, int segment) const
{
    if (segment == 0)
        return 0;
    const int place = segment * SegmentLength;
    // The place must be no less than SpaceSearch: Part moves a negative start to 0, and the
    // offsets computed from it below would be wrong.
    const QString before = lines->Part(line, place - SpaceSearch, SpaceSearch);
    for (qsizetype i = before.size() - 1; i >= 0; --i) {
        if (before[i] == QLatin1Char(' ') || before[i] == QLatin1Char('\t'))
            return place - SpaceSearch + int(i) + 1;
    }
    return place;
}

int TextRows::SegmentEnd(int line, int segment) const
{
    return segment + 1 < SegmentCount(line) ? SegmentStart(line, segment + 1) : LineLength(line);
}

int TextRows::SegmentOf(Position position) const
{
    // A segment can start before its multiple of SegmentLength but never after it, so the division
    // may give one segment too few, which the next test corrects. The minimum covers the end of a
    // line whose length is an exact multiple.
    const int segment = std::min(position.column / SegmentLength, SegmentCount(position.line) - 1);
    return segment + 1 < SegmentCount(position.line) && position.column >= SegmentStart(position.line, segment + 1)
        ? segment + 1
        : segment;
}

// Rows stand one below the other as in a plain text editor: leading included,
// a negative leading taken off. A run without a break opportunity wraps at
// the width by characters.
// Qt keeps the laid-out glyphs when a layout's font is set, and draws them in
// that font's engine.
const QTextLayout& TextRows::LayoutOf(int line, int segment) const
{
    // The line fills the upper 32 bits of the key and the segment the lower ones. The layout is
    // held by pointer, so a returned reference survives further entries, but not TrimCache.
    std::unique_ptr<QTextLayout>& layout = layouts[(qint64(line) << 32) | segment];
    if (layout)
        return *layout;
    const int start = SegmentStart(line, segment);
    const QString text
        = line < lines->Count() ? lines->Part(line, start, SegmentEnd(line, segment) - start) : QString();
    layout = std::make_unique<QTextLayout>(text, layoutFont);
    QTextOption option;
    option.setWrapMode(wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    qreal height = 0;
    layout->beginLayout();
    for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
        row.setLeadingIncluded(true);
        row.setLineWidth(width);
        row.setPosition(QPointF(0, height));
        // A row of height 15 with leading -1.5 advances by 14, as the leading rounds up to -1.
        // RowHeight uses the same sum, so both must change together.
        height += row.height() + std::min(0, qCeil(row.leading()));
    }
    layout->endLayout();
    layout->setFont(font);
    return *layout;
}

qreal TextRows::SegmentHeight(int line, int segment) const
{
    const QTextLine last = LayoutOf(line, segment).lineAt(RowsIn(line, segment) - 1);
    return last.y() + RowHeight({line, segment, last.lineNumber()});
}

void TextRows::TrimCache()
{
    // Ends the life of every reference LayoutOf has returned, so it must not run while one is in
    // use.
    if (layouts.size() > LayoutCacheSize)
        layouts.clear();
}

int TextRows::RowCount(int line) const
{
    int rows = 0;
    for (int segment = 0; segment < SegmentCount(line); ++segment)
        rows += RowsIn(line, segment);
    return rows;
}

TextRows::Row TextRows::RowOf(Position position) const
{
    const int segment = SegmentOf(position);
    const int column = position.column - SegmentStart(position.line, segment);
    return {position.line, segment,
            std::max(0, LayoutOf(position.line, segment).lineForTextPosition(column).lineNumber())};
}

TextRows::Row TextRows::LastRowOf(int line) const
{
    const int segment = SegmentCount(line) - 1;
    return {line, segment, RowsIn(line, segment) - 1};
}

TextRows::Row TextRows::Advance(Row row, int rows) const
{
    // Crosses from row to segment to line, and stops at the last row or, going back, at the first.
    // A result equal to the row passed in tells callers that there is nowhere further to go.
    for (; rows > 0; --rows) {
        if (row.row + 1 < RowsIn(row.line, row.segment))
            ++row.row;
        else if (row.segment + 1 < SegmentCount(row.line))
            row = {row.line, row.segment + 1, 0};
        else if (row.line + 1 < LineCount())
            row = {row.line + 1, 0, 0};
        else
            break;
    }
    for (; rows < 0; ++rows) {
        if (row.row > 0)
            --row.row;
        else if (row.segment > 0)
            row = {row.line, row.segment - 1, RowsIn(row.line, row.segment - 1) - 1};
        else if (row.line > 0)
            row = LastRowOf(row.line - 1);
        else
            break;
    }
    return row;
}

qreal TextRows::RowHeight(Row row) const
{
    const QTextLine line = RowLine(row);
    return line.height() + std::min(0, qCeil(line.leading()));
}

qreal TextRows::RowTop(Row row) const
{
    // Measured from the top of the row's segment, not of its line.
    return RowLine(row).y();
}

std::pair<int, int> TextRows::RowColumns(Position position) const
{
    position = Within(position);
    const Row row = RowOf(position);
    // The layout counts from its segment's start, so that start is added to get columns of the
    // line.
    const int start = SegmentStart(row.line, row.segment) + RowLine(row).textStart();
    return {start, start + RowLine(row).textLength()};
}

TextRows::Position TextRows::NextChar(Position position) const
{
    if (position.column >= LineLength(position.line))
        return position.line + 1 < LineCount() ? Position{position.line + 1, 0} : position;
    const int segment = SegmentOf(position);
    const int start = SegmentStart(position.line, segment);
    // The layout steps over a whole cursor position, which can be several UTF-16 units, such as a
    // surrogate pair.
    return {position.line, start + LayoutOf(position.line, segment).nextCursorPosition(position.column - start)};
}

TextRows::Position TextRows::PreviousChar(Position position) const
{
    const int segment = SegmentOf(position);
    const int start = SegmentStart(position.line, segment);
    if (position.column > start)
        return {position.line,
                start + LayoutOf(position.line, segment).previousCursorPosition(position.column - start)};
    // At a segment's start its layout knows nothing of the text before it, so the step back is one
    // character.
    if (position.column > 0)
        return {position.line, position.column - 1};
    return position.line > 0 ? Position{position.line - 1, LineLength(position.line - 1)} : position;
}

TextRows::Position TextRows::RowStart(Position position) const
{
    return {position.line, RowColumns(position).first};
}

// A wrapped row ends before the space it broke at, or the caret would stand
// at the start of the next row.
TextRows::Position TextRows::RowEnd(Position position) const
{
    const auto [start, end] = RowColumns(position);
    const bool wrapped = RowOf(position) != LastRowOf(position.line);
    // If "ab cd" breaks after the space, the first row spans columns 0 to 3 and its end is 2. The
    // last row of a line keeps its trailing space.
    const bool atSpace = wrapped && end > start && lines->Part(position.line, end - 1, 1) == QLatin1String(" ");
    return {position.line, atSpace ? end - 1 : end};
}

qreal TextRows::XOf(Position position) const
{
    const Row row = RowOf(position);
    return RowLine(row).cursorToX(position.column - SegmentStart(position.line, row.segment));
}

TextRows::Position TextRows::InRow(Row row, qreal x) const
{
    return {row.line, SegmentStart(row.line, row.segment) + RowLine(row).xToCursor(x)};
}

TextRows::Position TextRows::PositionAt(Row top, QPointF point) const
{
    // The point is relative to the upper edge of the top row, so a negative y picks the row above
    // it, or the top row itself when it is the first.
    if (point.y() < 0)
        return InRow(Advance(top, -1), point.x());
    qreal y = 0;
    for (Row row = top;;) {
        y += RowHeight(row);
        const Row next = Advance(row, 1);
        // With rows 14 high, y = 30 passes the edges 14 and 28 and lands in the third row. Below
        // the last row, Advance returns the same row and that one is taken.
        if (point.y() < y || next == row)
            return InRow(row, point.x());
        row = next;
    }
}

QRectF TextRows::CharacterBox(Row top, Position position, qreal height) const
{
    position = Within(position);
    const Row target = RowOf(position);
    qreal y = 0;
    // Yields an empty rectangle when the target lies above the top row or starts at height or
    // lower: with rows 14 high and a height of 40, the third row at 28 has a box and the fourth at
    // 42 has none.
    for (Row row = top; row <= target && y < height;) {
        if (row == target) {
            const QTextLine line = RowLine(row);
            const int column = position.column - SegmentStart(row.line, row.segment);
            const qreal x = line.cursorToX(column);
            // At the row's end there is no next character, so both edges coincide and the box gets
            // the minimum width of 1. So does a character whose next edge lies to its left, as in
            // right-to-left text.
            const qreal next = column < line.textStart() + line.textLength() ? line.cursorToX(column + 1) : x;
            return {x, y, std::max<qreal>(1, next - x), RowHeight(row)};
        }
        y += RowHeight(row);
        const Row below = Advance(row, 1);
        if (below == row)
            break;
        row = below;
    }
    return {};
}
