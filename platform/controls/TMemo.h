#pragma once

#include "FormLayout.h"

#include "TStrings.h"
#include "TextRows.h"

#include <QAbstractScrollArea>

#include <optional>

// A read-only multi-line text box: each of its lines is a paragraph, wrapped
// at the box's width; border, scroll bars, colour and font come from the
// stored layout. The box draws, scrolls and moves its caret through the rows
// of its lines (TextRows), which lay out only what is shown or what the caret
// moves through, so filling it with a long file costs no more than storing
// the lines. The vertical scroll bar counts lines: its value is the line at
// the top.
class TMemo : public QAbstractScrollArea
{
    Q_OBJECT

public:
    using Position = TextRows::Position;

    explicit TMemo(QWidget* parent);

    void Load(const TMemoProperties& properties);
    void Show();
    void Hide();

    TStrings* const Lines;
    // The rows the lines are laid out in at the box's font and width.
    const TextRows& Rows() const { return rows; }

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
    // Where a character is drawn, in the box's coordinates; empty when it is
    // out of view.
    QRect CharacterRect(Position position) const;
    // The place in the text under a point of the viewport; above or below the
    // rows shown, the row next to them.
    Position PositionAt(QPoint point) const;
    // The number of rows the line takes on screen at the box's width.
    int RowCount(int line) const { return rows.RowCount(line); }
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
    using Row = TextRows::Row;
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

    TextRows LaidOut() const;
    qreal TopMargin() const { return top == Row{} ? margin : 0; }
    Row FirstTopShowing(Row bottom) const;
    Row LastTop();
    int RowsPerPage() const;

    void MarkScrollBarsOpaque();
    void LinesChanged();
    void Relayout();
    void UpdateScrollRange();
    void ScrollTo(Row row);
    void MoveCaret(Position position, bool select);
    void Place(Position newAnchor, Position newCaret);
    void TellCaretMoved(bool selectionChanged);
    Position Moved(Move move);
    QList<QTextLayout::FormatRange> SelectionIn(int line, int segment) const;

    static constexpr qreal margin = 1;

    TStrings lines;
    bool wordWrap = true;
    TextRows rows;
    std::optional<Row> lastTop;
    Row top;
    Position caret;
    Position anchor;
    // Where Up and Down keep the caret across rows of other lengths.
    std::optional<qreal> goalX;
    int wheelRemainder = 0;
};
