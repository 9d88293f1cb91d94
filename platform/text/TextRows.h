#pragma once

#include "TStrings.h"

#include <QFont>
#include <QRectF>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

// The rows a text box shows its lines in: each line is a paragraph wrapped at
// a width (or not at all), rows one below the other as in a plain text
// editor. Only the lines asked about are laid out, in segments of about
// SegmentLength characters, each ending after a space near its end where
// there is one, so a long line costs only the segments asked about. The
// layouts are kept until TrimCache finds too many of them, so the queries are
// const. The rows answer for the lines as they are: when the lines, the font
// or the width change, the box makes new rows.
class TextRows
{
public:
    // The characters a segment of a line holds, and how far before its end a
    // space (or tab) is looked for to end it.
    static constexpr int SegmentLength = 4096;
    static constexpr int SpaceSearch = 1024;

    // A place in the text: a line and an offset in it.
    struct Position
    {
        int line = 0;
        int column = 0;
        auto operator<=>(const Position&) const = default;
    };

    // One row: a line, a segment of it and one of the rows the segment wraps
    // into.
    struct Row
    {
        int line = 0;
        int segment = 0;
        int row = 0;
        auto operator<=>(const Row&) const = default;
    };

    // The font as it is resolved for the device the rows are drawn on, and
    // one that measures alike to lay them out in (the same, unless another's
    // engine lays out faster); the layouts draw in the first.
    TextRows(const TStrings& lines, const QFont& font, qreal width, bool wordWrap);
    TextRows(const TStrings& lines, const QFont& font, const QFont& layoutFont, qreal width, bool wordWrap);

    // An empty text still has one empty line, where the caret stands.
    int LineCount() const { return std::max(1, lines->Count()); }
    int LineLength(int line) const;
    Position TextEnd() const { return {LineCount() - 1, LineLength(LineCount() - 1)}; }
    // The place, or the row, kept within the text.
    Position Within(Position position) const;
    Row Within(Row row) const;

    int SegmentCount(int line) const;
    int SegmentStart(int line, int segment) const;
    int SegmentEnd(int line, int segment) const;
    int SegmentOf(Position position) const;
    // The segment's rows, laid out, with the first row's top at 0.
    const QTextLayout& LayoutOf(int line, int segment) const;
    // How far the segment's rows reach down, its last row included.
    qreal SegmentHeight(int line, int segment) const;
    // Starts the layout cache afresh once it holds many layouts; called where
    // no layout is in use.
    void TrimCache();

    // The number of rows the line wraps into.
    int RowCount(int line) const;
    Row RowOf(Position position) const;
    Row LastRowOf(int line) const;
    // The row the given number of rows below (or, if negative, above), kept
    // within the text.
    Row Advance(Row row, int rows) const;
    qreal RowHeight(Row row) const;
    // Where the row's top lies in its segment's layout.
    qreal RowTop(Row row) const;
    // The row that the place is in: its first column and the column after its
    // last, in the place's line.
    std::pair<int, int> RowColumns(Position position) const;

    // The places the caret keys move to: a character on (crossing line ends),
    // the start and the end of the place's row.
    Position NextChar(Position position) const;
    Position PreviousChar(Position position) const;
    Position RowStart(Position position) const;
    Position RowEnd(Position position) const;
    // How far in its row a place lies, and the place of a row nearest to that.
    qreal XOf(Position position) const;
    Position InRow(Row row, qreal x) const;

    // Where the rows from top down stand, in coordinates whose origin is the
    // top row's top left: the place under a point, the row before the top
    // above it, the last row below them all; and the box of a character, from
    // its place to the next one's, empty when its row is not among those
    // within height.
    Position PositionAt(Row top, QPointF point) const;
    QRectF CharacterBox(Row top, Position position, qreal height) const;

private:
    int RowsIn(int line, int segment) const { return LayoutOf(line, segment).lineCount(); }
    QTextLine RowLine(Row row) const { return LayoutOf(row.line, row.segment).lineAt(row.row); }

    const TStrings* lines;
    QFont font;
    QFont layoutFont;
    qreal width;
    bool wordWrap;
    mutable std::unordered_map<qint64, std::unique_ptr<QTextLayout>> layouts;
    mutable std::unordered_map<int, int> lengths;
};
