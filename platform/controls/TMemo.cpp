/*
 * Shows a read-only text and moves a caret and a selection through it. A change of text, font,
 * size or wrapping ends in Relayout, which rebuilds the rows and forgets what was measured in the
 * old ones. Key and mouse input becomes a Position, which Place stores, scrolls into view and
 * reports to assistive technology. Painting, hit testing and paging all start from the row in top,
 * and ScrollTo keeps that row no lower than LastTop.
 */
#include "TMemo.h"
#include "GlyphCache.h"
#include "ScreenColor.h"
#include "ScreenFont.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>

#include <algorithm>

// LaidOut reads lines and wordWrap, so the class must declare both before rows: members are
// initialised in order of declaration.
TMemo::TMemo(QWidget* parent)
    : QAbstractScrollArea(parent)
    , Lines(&lines)
    , lines([this] { LinesChanged(); })
    , rows(LaidOut())
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
    MarkScrollBarsOpaque();
}

void TMemo::Load(const TMemoProperties& properties)
{
    setFont(ToQFont(properties.Font));
    lines.SetCodePage(CodePageOf(properties.Font.Charset));

    QPalette colors = palette();
    colors.setColor(QPalette::Base, ToQColor(properties.Color));
    colors.setColor(QPalette::Text, TextColorOn(properties.Font.Color, properties.Color));
    setPalette(colors);

    wordWrap = properties.WordWrap;
    // Without a tab stop a click still gives the box focus, so its text can be selected and copied
    // by keyboard.
    setFocusPolicy(properties.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
    setVerticalScrollBarPolicy(properties.VerticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(properties.HorizontalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (!properties.Framed)
        setFrameStyle(QFrame::NoFrame);

    lines.AddStrings(properties.Lines);
    // Assigning wordWrap lays nothing out by itself, so the rows are rebuilt here to follow it.
    Relayout();
}

void TMemo::Show()
{
    show();
}

void TMemo::Hide()
{
    // Qt hands the focus of a widget being hidden to the next one in the tab order; clearing it
    // first prevents that.
    if (hasFocus())
        clearFocus();
    hide();
}

QString TMemo::SelectedText() const
{
    const auto [from, to] = std::minmax(anchor, caret);
    QStringList parts;
    for (int line = from.line; line <= to.line; ++line) {
        const int start = line == from.line ? from.column : 0;
        const int end = line == to.line ? to.column : rows.LineLength(line);
        // A line that Lines does not hold gives an empty part instead of a call to Part.
        parts.append(line < Lines->Count() ? Lines->Part(line, start, end - start) : QString());
    }
    return parts.join(QLatin1Char('\n'));
}

bool TMemo::WholeTextFits()
{
    // The last page can start at the first row only if every row fits below it.
    return LastTop() == Row{};
}

// The rows of the lines as they are now, at the box's font as drawn on its
// viewport, wrapped within the viewport's margins.
TextRows TMemo::LaidOut() const
{
    // A viewport 200 wide leaves 198 for text; the lower bound keeps the width positive in a box
    // too narrow for its margins.
    const qreal width = std::max<qreal>(1, viewport()->width() - 2 * margin);
    const QFont drawn(QAbstractScrollArea::font(), viewport());
    return TextRows(lines, drawn, LayoutFont(drawn), width, wordWrap);
}

// The top row that shows as many rows above bottom as fit, bottom last.
TMemo::Row TMemo::FirstTopShowing(Row bottom) const
{
    // The bottom row is counted without a check, so a row taller than the viewport is itself the
    // answer.
    const qreal available = viewport()->height();
    qreal height = rows.RowHeight(bottom);
    for (Row row = bottom; row != Row{};) {
        const Row above = rows.Advance(row, -1);
        height += rows.RowHeight(above);
        // The margin counts only once the first row of the text is reached. With rows 15 high and
        // 45 available, three rows fit in mid-text, but the first three need 46, so the second row
        // is returned.
        if (height + (above == Row{} ? margin : 0) > available)
            return row;
        row = above;
    }
    return {};
}

// The lowest the box scrolls: the last page ends with the last row.
TMemo::Row TMemo::LastTop()
{
    // Finding this row measures the last page, so the result is kept until Relayout drops it.
    if (!lastTop) {
        lastTop = FirstTopShowing(rows.LastRowOf(rows.LineCount() - 1));
    }
    return *lastTop;
}

int TMemo::RowsPerPage() const
{
    // One row fewer than fit, so that a page move leaves a row of the old page in view: 100 pixels
    // at 15 a row hold 6 and give 5. A very low box still moves by one.
    return std::max(1, viewport()->height() / fontMetrics().lineSpacing() - 1);
}

void TMemo::LinesChanged()
{
    // A caret or anchor beyond the end of the text moves back to that end. The box does not scroll
    // to the caret here, since the change did not come from moving it.
    const Position end = rows.TextEnd();
    caret = std::min(caret, end);
    anchor = std::min(anchor, end);
    Relayout();
}

// A hidden box lays out nothing: it sets its scroll range when shown.
void TMemo::Relayout()
{
    rows = LaidOut();
    // Both values were measured in the old rows: lastTop depends on their heights, goalX on their
    // horizontal positions.
    lastTop.reset();
    goalX.reset();
    // LastTop would have to measure rows, so a hidden box only keeps top from passing the last
    // line; showEvent does the rest.
    if (isVisible())
        UpdateScrollRange();
    else
        top = std::min(top, Row{rows.LineCount() - 1, 0, 0});
}

void TMemo::UpdateScrollRange()
{
    verticalScrollBar()->setRange(0, LastTop().line);
    verticalScrollBar()->setPageStep(rows.LineCount() - LastTop().line);
    ScrollTo(rows.Within(top));
}

void TMemo::ScrollTo(Row row)
{
    // top is set before the scroll bar's value, because setValue leads to scrollContentsBy. That
    // finds the value equal to top.line and leaves top alone; in the other order, scrolling to the
    // third row of a wrapped line would jump to its first.
    top = std::min(row, LastTop());
    verticalScrollBar()->setValue(top.line);
    // Moving between rows of one line leaves the bar's value as it was, so no scroll event would
    // cause the repaint.
    viewport()->update();
}

void TMemo::MoveCaret(Position position, bool select)
{
    // Extending a selection keeps the anchor; a plain move puts both ends at the new place, which
    // drops the selection.
    Place(select ? anchor : position, position);
}

void TMemo::Select(Position from, Position to)
{
    goalX.reset();
    Place(rows.Within(from), rows.Within(to));
}

void TMemo::Place(Position newAnchor, Position newCaret)
{
    // True if something was selected before or is now, so dropping a selection is reported as
    // well; a plain caret move is not a change of selection.
    const bool selectionChanged = anchor != caret || newAnchor != newCaret;
    anchor = newAnchor;
    caret = newCaret;
    ShowPosition(caret);
    // ShowPosition repaints only when it scrolls, but the caret and the highlight need drawing
    // anew in either case.
    viewport()->update();
    TellCaretMoved(selectionChanged);
}

// Tells assistive technology where the caret went and, if it changed, what
// is selected, in the offsets of the box's text interface.
void TMemo::TellCaretMoved(bool selectionChanged)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(this);
    QAccessibleTextInterface* text = box ? box->textInterface() : nullptr;
    if (!text)
        return;
    QAccessibleTextCursorEvent moved(this, text->cursorPosition());
    QAccessible::updateAccessibility(&moved);
    if (selectionChanged) {
        int start = 0;
        int end = 0;
        text->selection(0, &start, &end);
        QAccessibleTextSelectionEvent selected(this, start, end);
        QAccessible::updateAccessibility(&selected);
    }
}

void TMemo::ShowPosition(Position position)
{
    // A row above the view becomes the top row, and one below it becomes the bottom row. If three
    // rows fit and the caret goes to row 10, the top must be at least row 8: a top at row 2 moves
    // to 8, one at row 9 stays.
    const Row row = rows.RowOf(position);
    if (row < top)
        ScrollTo(row);
    else if (const Row lowest = FirstTopShowing(row); lowest > top)
        ScrollTo(lowest);
}

// The rows stand from the viewport's top down, the first row of the text a
// margin below it, each a margin in from the left.
QRect TMemo::CharacterRect(Position position) const
{
    const QRectF place = rows.CharacterBox(top, position, viewport()->height() - TopMargin());
    if (place.isNull())
        return {};
    // Rounding outward keeps the whole character inside the rectangle; the last step goes from the
    // viewport's coordinates to the box's.
    return place.translated(margin, TopMargin()).toAlignedRect().translated(viewport()->pos());
}

TMemo::Position TMemo::PositionAt(QPoint point) const
{
    // Takes off the same margins that painting adds, so a click meets the character drawn there.
    return rows.PositionAt(top, QPointF(point) - QPointF(margin, TopMargin()));
}

TMemo::Position TMemo::Moved(Move move)
{
    // Returns the new place and leaves the caret for the caller to move, but vertical moves may
    // set goalX, and page moves scroll at once.
    switch (move) {
    case Move::NextChar:
        return rows.NextChar(caret);
    case Move::PreviousChar:
        return rows.PreviousChar(caret);
    case Move::RowStart:
        return rows.RowStart(caret);
    case Move::RowEnd:
        return rows.RowEnd(caret);
    case Move::NextRow:
    case Move::PreviousRow:
    case Move::NextPage:
    case Move::PreviousPage: {
        const int count = move == Move::NextRow ? 1
            : move == Move::PreviousRow         ? -1
            : move == Move::NextPage            ? RowsPerPage()
                                                : -RowsPerPage();
        // Kept through a run of vertical moves: a caret at x 120 that passes a row only 40 wide
        // returns to 120 on the next long row.
        if (!goalX)
            goalX = rows.XOf(caret);
        // The view moves by as many rows as the caret, which so keeps its height in the box except
        // near the ends of the text.
        if (move == Move::NextPage || move == Move::PreviousPage)
            ScrollTo(rows.Advance(top, count));
        return rows.InRow(rows.Advance(rows.RowOf(caret), count), *goalX);
    }
    case Move::TextStart:
        return {};
    case Move::TextEnd:
        return rows.TextEnd();
    }
    return caret;
}

// The selection within a segment, in the segment's own offsets.
QList<QTextLayout::FormatRange> TMemo::SelectionIn(int line, int segment) const
{
    const auto [from, to] = std::minmax(anchor, caret);
    if (from == to || line < from.line || line > to.line)
        return {};
    // A segment is a stretch of the line with its own layout, so columns are cut to it and then
    // shifted. For a segment from 100 to 200 and a selection starting at column 150 and running
    // past it, the range starts at 50 and is 50 long.
    const int start = rows.SegmentStart(line, segment);
    const int end = rows.SegmentEnd(line, segment);
    const int first = std::max(start, line == from.line ? from.column : 0);
    const int last = std::min(end, line == to.line ? to.column : rows.LineLength(line));
    if (first >= last)
        return {};
    QTextLayout::FormatRange range;
    range.start = first - start;
    range.length = last - first;
    range.format.setBackground(palette().brush(QPalette::Highlight));
    range.format.setForeground(palette().brush(QPalette::HighlightedText));
    return {range};
}

void TMemo::paintEvent(QPaintEvent* event)
{
    rows.TrimCache();
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const qreal bottom = viewport()->height();
    // A column where two segments meet could belong to either, so one segment is chosen here and
    // the caret is drawn once.
    const int caretSegment = rows.SegmentOf(caret);
    // Segments are drawn whole, so the first may begin above the viewport: if top lies 30 pixels
    // down its segment, drawing starts at -30.
    qreal y = TopMargin() - rows.RowTop(top);
    for (Row block{top.line, top.segment, 0}; y < bottom;) {
        const QTextLayout& layout = rows.LayoutOf(block.line, block.segment);
        const QPointF origin(margin, y);
        layout.draw(&painter, origin, SelectionIn(block.line, block.segment), event->rect());
        if (block.line == caret.line && block.segment == caretSegment && hasFocus())
            layout.drawCursor(&painter, origin, caret.column - rows.SegmentStart(block.line, block.segment));
        // The loop ends at the viewport's lower edge, so segments below it are not asked for their
        // layout.
        y += rows.SegmentHeight(block.line, block.segment);
        if (block.segment + 1 < rows.SegmentCount(block.line))
            ++block.segment;
        else if (block.line + 1 < rows.LineCount())
            block = {block.line + 1, 0, 0};
        else
            break;
    }
}

void TMemo::showEvent(QShowEvent* event)
{
    // Does the work that Relayout puts off while the box is hidden.
    QAbstractScrollArea::showEvent(event);
    UpdateScrollRange();
}

void TMemo::resizeEvent(QResizeEvent* event)
{
    // A new width changes the wrapping; a new height alone still changes the last page, so the
    // kept lastTop must go too.
    QAbstractScrollArea::resizeEvent(event);
    Relayout();
}

// On a scaled screen the style draws the box's frame in lines one device
// pixel wide, which leaves the rest of the frame's logical pixel unpainted, so
// the ground behind the box shows through it. The frame is drawn unscaled
// instead and enlarged, so that it fills its pixels as on an unscaled screen.
bool TMemo::event(QEvent* event)
{
    if (event->type() != QEvent::Paint || devicePixelRatioF() == 1)
        return QAbstractScrollArea::event(event);
    // The image has one pixel per logical pixel, and the painter enlarges it: at a scale of 1.5,
    // 100 by 50 becomes 150 by 75.
    QImage frame(size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter framePainter(&frame);
    drawFrame(&framePainter);
    framePainter.end();
    QPainter painter(this);
    painter.drawImage(0, 0, frame);
    const QScrollBar* across = horizontalScrollBar();
    const QScrollBar* down = verticalScrollBar();
    // The base class is passed over for this event, so the corner between the two scroll bars has
    // to be painted here as well.
    if (across->isVisible() && down->isVisible()) {
        QStyleOption corner;
        corner.initFrom(this);
        corner.rect = QRect(down->parentWidget()->mapTo(this, down->geometry().topLeft()).x(),
                            across->parentWidget()->mapTo(this, across->geometry().topLeft()).y(), down->width(),
                            across->height());
        style()->drawPrimitive(QStyle::PE_PanelScrollAreaCorner, &corner, &painter, this);
    }
    return true;
}

void TMemo::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Relayout();
    if (event->type() == QEvent::StyleChange)
        MarkScrollBarsOpaque();
}

// A scroll bar paints all of its pixels, so moving it repaints nothing that
// lies beneath it (on a reading screen its background picture, drawn scaled
// on a scaled screen); a style's scroll bars laid over the content are not.
void TMemo::MarkScrollBarsOpaque()
{
    const bool opaque = !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this);
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
        bar->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

// The caret is drawn only while the box has focus, so gaining or losing focus needs a repaint.
void TMemo::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TMemo::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void TMemo::keyPressEvent(QKeyEvent* event)
{
    struct Key
    {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        Move movement;
    };
    static const Key keys[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Move::NextChar},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Move::PreviousChar},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Move::RowStart},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Move::RowEnd},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Move::NextRow},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Move::PreviousRow},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, Move::NextPage},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, Move::PreviousPage},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Move::TextStart},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, Move::TextEnd},
    };
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(SelectedText());
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        // With the anchor at the start, extending to the end selects everything; the view follows
        // the caret to the end.
        anchor = {};
        MoveCaret(rows.TextEnd(), true);
        return;
    }
    for (const Key& key : keys) {
        const bool select = event->matches(key.select);
        if (select || event->matches(key.move)) {
            // This test relies on the four row and page moves standing together in Move, from
            // NextRow to PreviousPage.
            const bool vertical = key.movement >= Move::NextRow && key.movement <= Move::PreviousPage;
            if (!vertical)
                goalX.reset();
            MoveCaret(Moved(key.movement), select);
            return;
        }
    }
    // Keys the box has no use for go on to its parent.
    event->ignore();
}

void TMemo::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    goalX.reset();
    // With Shift the anchor stays, so the click extends the selection.
    MoveCaret(PositionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void TMemo::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        MoveCaret(PositionAt(event->position().toPoint()), true);
}

// The press and the drag did the work.
void TMemo::mouseReleaseEvent(QMouseEvent*) { }

void TMemo::wheelEvent(QWheelEvent* event)
{
    // The remainder saves up small movements. At 3 lines a notch, a notch of 120 gives 360, or 3
    // rows; a touchpad's 30 gives 90 and no row, and the next 30 makes 180, one row with 60 left
    // over.
    wheelRemainder += event->angleDelta().y() * QApplication::wheelScrollLines();
    const int steps = wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    wheelRemainder %= QWheelEvent::DefaultDeltasPerStep;
    ScrollTo(rows.Advance(top, -steps));
}

// The scroll bar was moved: its value is the new top line.
void TMemo::scrollContentsBy(int, int)
{
    // An equal value may come from ScrollTo, whose row within the line must survive; a different
    // one starts at the line's first row.
    if (verticalScrollBar()->value() != top.line)
        top = {verticalScrollBar()->value(), 0, 0};
    viewport()->update();
}
