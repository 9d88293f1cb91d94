#pragma once

#include "FormLayout.h"

#include "TFont.h"
#include "TStrings.h"

#include <QAbstractScrollArea>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>


// A read-only multi-line text box: each of its lines is a paragraph, wrapped
// at the box's width; border, scroll bars, colour and font come from the
// stored layout. Only the lines it shows or moves the caret through are laid
// out, so filling it with a long file costs no more than storing the lines.
// A line is laid out in segments of about SegmentLength characters, each
// ending after a space near its end where there is one, so a long line costs
// only the segments shown. The vertical scroll bar counts lines: its value is
// the line at the top.
class TMemo : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // A place in the text: a line and an offset in it.
    struct Position
    {
        int line = 0;
        int column = 0;
        auto operator<=>(const Position&) const = default;
    };

    explicit TMemo(QWidget* parent);

    void Load(const TMemoProperties& properties);
    void Show();
    void Hide();

    const TFont& Font() const { return font; }
    TStrings* const Lines;

    // Where the caret stands: the index of its line and its offset in it.
    int CaretLine() const { return caret.line; }
    int CaretColumn() const { return caret.column; }
    QString SelectedText() const;
    // The caret, and the other end of the selection (the caret where nothing
    // is selected).
    Position Caret() const { return caret; }
    Position Anchor() const { return anchor; }
    // Selects from anchor to caret, each kept within the text, and brings the
    // caret into view; with the two at one place, only places the caret.
    void Select(Position anchor, Position caret);
    // Scrolls just enough to bring the place's row into view.
    void ShowPosition(Position position);
    // The row on screen that the place is in: its first column and the column
    // after its last, in the place's line.
    std::pair<int, int> RowColumns(Position position);
    // Where a character is drawn, in the box's coordinates; empty when it is
    // out of view.
    QRect CharacterRect(Position position);
    // The place in the text under a point of the viewport; above or below the
    // rows shown, the row next to them.
    Position PositionAt(QPoint point);
    // The number of rows the line takes on screen at the box's width.
    int RowCount(int line);
    // Whether the whole text is in view when the box is scrolled to its top.
    bool WholeTextFits();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // One row on screen: a line, a segment of it and one of the rows the
    // segment wraps into.
    struct Row
    {
        int line = 0;
        int segment = 0;
        int row = 0;
        auto operator<=>(const Row&) const = default;
    };
    enum class Move {
        NextChar,
        PreviousChar,
        RowStart,
        RowEnd,
        NextRow,
        PreviousRow,
        NextPage,
        PreviousPage,
        TextStart,
        TextEnd
    };

    // An empty box still has one empty line, where the caret stands.
    int LineCount() const { return std::max(1, Lines->Count()); }
    int LineLength(int line) const;
    int SegmentCount(int line);
    int SegmentStart(int line, int segment);
    int SegmentEnd(int line, int segment);
    int SegmentOf(Position position);
    QTextLayout& LayoutOf(int line, int segment);
    int RowsIn(int line, int segment) { return LayoutOf(line, segment).lineCount(); }
    QTextLine RowLine(Row row) { return LayoutOf(row.line, row.segment).lineAt(row.row); }
    qreal RowHeight(Row row);
    Row RowOf(Position position);
    Row Advance(Row row, int rows);
    qreal TopMargin() const { return top == Row{} ? margin : 0; }
    Row FirstTopShowing(Row bottom);
    Row LastRowOf(int line);
    Row LastTop();
    int RowsPerPage() const;

    void LinesChanged();
    void Relayout();
    void UpdateScrollRange();
    void ScrollTo(Row row);
    void MoveCaret(Position position, bool select);
    void Place(Position newAnchor, Position newCaret);
    Position Moved(Move move);
    Position InRow(Row row, qreal x);
    Position Within(Position position) const;
    Position TextEnd() const;
    QList<QTextLayout::FormatRange> SelectionIn(int line, int segment);

    static constexpr qreal margin = 1;

    TFont font;
    TStrings lines;
    std::unordered_map<qint64, std::unique_ptr<QTextLayout>> layouts;
    mutable std::unordered_map<int, int> lengths;
    std::optional<Row> lastTop;
    Row top;
    Position caret;
    Position anchor;
    // Where Up and Down keep the caret across rows of other lengths.
    std::optional<qreal> goalX;
    int wheelRemainder = 0;
    bool wordWrap = true;
};
