/*
 * Shows a text that can be selected and copied but not edited, laying out a line only when
 * something needs it. LayoutOf keeps one QTextLayout per line in layouts; a Row is one wrapped row
 * of a line, and top is the first row shown. Changes of text, size or font go through Relayout,
 * which drops the layouts before the scroll range is worked out again. Keys and mouse turn into a
 * Position for MoveCaret, whose ShowCaret scrolls through ScrollTo. The scroll bar counts lines,
 * not rows, so top also holds the row within its line.
 */
#include "TMemo.h"
#include "LayoutReader.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>

#include <algorithm>

namespace {

// Beyond this many laid-out lines the cache starts afresh at the next paint.
constexpr size_t LayoutCacheSize = 512;

} // namespace

// Lines takes only the address of the member lines, which is not yet constructed at that point.
// From then on each change reported by lines runs LinesChanged.
TMemo::TMemo(QWidget* parent)
    : QAbstractScrollArea(parent)
    , Lines(&lines)
    , lines([this] { LinesChanged(); })
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
}

void TMemo::Load(LayoutReader& reader, const TFont& parentFont)
{
    font = reader.Font("Font", parentFont);
    setFont(font.ToQFont());

    QPalette colors = palette();
    colors.setColor(QPalette::Base, ToQColor(reader.Color("Color", clWindow)));
    colors.setColor(QPalette::Text, ToQColor(font.Color));
    setPalette(colors);

    if (!reader.Bool("ReadOnly", true))
        reader.Fail(QStringLiteral("a text box is always read-only"));
    wordWrap = reader.Bool("WordWrap", true);
    // Without TabStop the Tab key passes the box by, but a click still focuses it, so its text can
    // be selected and copied.
    setFocusPolicy(reader.Bool("TabStop", true) ? Qt::StrongFocus : Qt::ClickFocus);

    const QString scrollBars = reader.String("ScrollBars", QStringLiteral("ssNone"));
    const bool vertical = scrollBars == QLatin1String("ssVertical") || scrollBars == QLatin1String("ssBoth");
    const bool horizontal = scrollBars == QLatin1String("ssHorizontal") || scrollBars == QLatin1String("ssBoth");
    if (!vertical && !horizontal && scrollBars != QLatin1String("ssNone"))
        reader.Fail(QStringLiteral("unknown ScrollBars %1").arg(scrollBars));
    // The bar is never shown on demand, so the width the text wraps at does not depend on how long
    // the text is.
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);

    const QString border = reader.String("BorderStyle", QStringLiteral("bsSingle"));
    if (border == QLatin1String("bsNone"))
        setFrameStyle(QFrame::NoFrame);
    else if (border != QLatin1String("bsSingle"))
        reader.Fail(QStringLiteral("unknown BorderStyle %1").arg(border));

    QStringList text;
    for (const QJsonValue line : reader.Array("Lines"))
        text.append(line.toString());
    // The lines go in as one list, so LinesChanged runs once and not for every line.
    lines.AddStrings(text);
    // An empty list is not reported, and wordWrap may differ from what earlier layouts used, so
    // the layouts are dropped here in any case.
    Relayout();
}

void TMemo::Show()
{
    show();
}

void TMemo::Hide()
{
    // Qt hands the focus of a widget being hidden to the next one in the tab order; giving it up
    // first keeps it from jumping there.
    if (hasFocus())
        clearFocus();
    hide();
}

QString TMemo::SelectedText() const
{
    const auto [from, to] = std::minmax(anchor, caret);
    QStringList parts;
    for (int line = from.line; line <= to.line; ++line) {
        const QString text = LineText(line);
        const int start = line == from.line ? from.column : 0;
        const int end = line == to.line ? to.column : int(text.size());
        parts.append(text.mid(start, end - start));
    }
    return parts.join(QLatin1Char('\n'));
}

int TMemo::RowCount(int line)
{
    // Even an empty line has one row, so RowCount - 1 is a valid row number wherever it is used.
    return LayoutOf(line).lineCount();
}

bool TMemo::WholeTextFits()
{
    return LastTop() == Row{};
}

// Rows stand one below the other as in a plain text editor: leading included,
// a negative leading taken off.
QTextLayout& TMemo::LayoutOf(int line)
{
    // The slot is filled on the first request. The layout returned stays valid until layouts is
    // next cleared.
    std::unique_ptr<QTextLayout>& layout = layouts[line];
    if (layout)
        return *layout;
    // The member font hides QWidget's font(), hence the qualified call.
    layout = std::make_unique<QTextLayout>(LineText(line), QAbstractScrollArea::font(), viewport());
    QTextOption option;
    // A word wider than the box is broken inside instead of running past the edge.
    option.setWrapMode(wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    const qreal width = std::max<qreal>(1, viewport()->width() - 2 * margin);
    qreal height = 0;
    layout->beginLayout();
    for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
        row.setLeadingIncluded(true);
        row.setLineWidth(width);
        row.setPosition(QPointF(0, height));
        // height() already includes a positive leading but ignores a negative one. A height of 16
        // with a leading of -1.5 moves on by 15; with a leading of 2 it moves on by the height
        // alone.
        height += row.height() + std::min(0, qCeil(row.leading()));
    }
    layout->endLayout();
    return *layout;
}

qreal TMemo::RowHeight(Row row)
{
    // This must stay the same sum as in LayoutOf, or scrolling and hit testing would disagree with
    // where the rows are drawn.
    const QTextLine line = RowLine(row);
    return line.height() + std::min(0, qCeil(line.leading()));
}

TMemo::Row TMemo::RowOf(Position position)
{
    // A column at which a line wraps belongs to the row that starts there, not to the one that
    // ends there.
    return {position.line, std::max(0, LayoutOf(position.line).lineForTextPosition(position.column).lineNumber())};
}

// The row the given number of rows below (or, if negative, above), kept
// within the text.
TMemo::Row TMemo::Advance(Row row, int rows)
{
    for (; rows > 0; --rows) {
        if (row.row + 1 < RowCount(row.line))
            ++row.row;
        else if (row.line + 1 < LineCount())
            row = {row.line + 1, 0};
        else
            break;
    }
    for (; rows < 0; ++rows) {
        if (row.row > 0)
            --row.row;
        else if (row.line > 0)
            row = {row.line - 1, RowCount(row.line - 1) - 1};
        else
            break;
    }
    return row;
}

// The top row that shows as many rows above bottom as fit, bottom last.
TMemo::Row TMemo::FirstTopShowing(Row bottom)
{
    const qreal available = viewport()->height();
    // With a viewport of 100 and rows of 30, the sum runs 30, 60, 90, 120, so the top is two rows
    // above bottom. A bottom row taller than the viewport becomes the top itself. The margin
    // counts only once the first row of the text is reached.
    qreal height = RowHeight(bottom);
    for (Row row = bottom; row != Row{};) {
        const Row above = Advance(row, -1);
        height += RowHeight(above);
        if (height + (above == Row{} ? margin : 0) > available)
            return row;
        row = above;
    }
    return {};
}

// The lowest the box scrolls: the last page ends with the last row.
TMemo::Row TMemo::LastTop()
{
    // Finding this lays out the last lines of the text, so the result is kept until Relayout
    // resets it.
    if (!lastTop) {
        const int last = LineCount() - 1;
        lastTop = FirstTopShowing({last, RowCount(last) - 1});
    }
    return *lastTop;
}

int TMemo::RowsPerPage() const
{
    // One row less than fits, so a page keeps a row of the one before: a height of 200 with a
    // spacing of 16 gives 12 - 1 = 11. At least 1, or the page keys would stand still in a low
    // box.
    return std::max(1, viewport()->height() / fontMetrics().lineSpacing() - 1);
}

void TMemo::LinesChanged()
{
    // TStrings only clears or appends, so a position that is not past the new end still points at
    // an existing column.
    const Position end = TextEnd();
    caret = std::min(caret, end);
    anchor = std::min(anchor, end);
    Relayout();
}

// A hidden box lays out nothing: it sets its scroll range when shown.
void TMemo::Relayout()
{
    layouts.clear();
    lastTop.reset();
    // The remembered x was measured in the old layout.
    goalX.reset();
    if (isVisible())
        UpdateScrollRange();
    else
        top = std::min(top, Row{LineCount() - 1, 0});
}

void TMemo::UpdateScrollRange()
{
    // A smaller range can lower the bar's value, and scrollContentsBy then changes top, so top is
    // read only after this.
    verticalScrollBar()->setRange(0, LastTop().line);
    verticalScrollBar()->setPageStep(LineCount() - LastTop().line);
    const int line = std::min(top.line, LineCount() - 1);
    // The line may now wrap into fewer rows than before.
    ScrollTo({line, std::min(top.row, RowCount(line) - 1)});
}

void TMemo::ScrollTo(Row row)
{
    // top must be set before the bar: setValue calls scrollContentsBy at once, which would
    // otherwise see a different line and go back to its row 0.
    top = std::min(row, LastTop());
    verticalScrollBar()->setValue(top.line);
    // Moving between rows of the same line leaves the bar's value unchanged, so the repaint is
    // asked for here.
    viewport()->update();
}

void TMemo::MoveCaret(Position position, bool select)
{
    caret = position;
    if (!select)
        anchor = caret;
    ShowCaret();
    viewport()->update();
}

// Scrolls just enough to bring the caret's row into view.
void TMemo::ShowCaret()
{
    // FirstTopShowing gives the highest top that still shows the caret's row whole; only if that
    // lies below the present top is there a need to scroll down.
    const Row row = RowOf(caret);
    if (row < top)
        ScrollTo(row);
    else if (const Row lowest = FirstTopShowing(row); lowest > top)
        ScrollTo(lowest);
}

TMemo::Position TMemo::Moved(Move move)
{
    // Only works out the new position; MoveCaret stores it. The page moves also scroll, and the
    // vertical moves may set goalX.
    QTextLayout& layout = LayoutOf(caret.line);
    const Row row = RowOf(caret);
    const QTextLine line = layout.lineAt(row.row);
    switch (move) {
    case Move::NextChar:
        // The layout steps over whole characters as the reader sees them, so a surrogate pair is
        // never split. At a line's end the caret goes on to the next line, and at the end of the
        // text it stays.
        if (caret.column < LineText(caret.line).size())
            return {caret.line, layout.nextCursorPosition(caret.column)};
        return caret.line + 1 < LineCount() ? Position{caret.line + 1, 0} : caret;
    case Move::PreviousChar:
        if (caret.column > 0)
            return {caret.line, layout.previousCursorPosition(caret.column)};
        return caret.line > 0 ? Position{caret.line - 1, int(LineText(caret.line - 1).size())} : caret;
    case Move::RowStart:
        return {caret.line, line.textStart()};
    case Move::RowEnd: {
        // A wrapped row ends before the space it broke at, or the caret would
        // stand at the start of the next row.
        const int end = line.textStart() + line.textLength();
        // If "one two" breaks after "one ", the first row ends at 4, column 3 is a space, and the
        // caret goes to column 3.
        const bool wrapped = row.row + 1 < layout.lineCount();
        return {caret.line, wrapped && end > line.textStart() && LineText(caret.line)[end - 1].isSpace() ? end - 1 : end};
    }
    case Move::NextRow:
    case Move::PreviousRow:
    case Move::NextPage:
    case Move::PreviousPage: {
        const int rows = move == Move::NextRow ? 1 : move == Move::PreviousRow ? -1
                       : move == Move::NextPage ? RowsPerPage() : -RowsPerPage();
        // The first vertical move fixes x and the following ones reuse it, so passing through a
        // short row does not pull the caret to the left for good.
        if (!goalX)
            goalX = line.cursorToX(caret.column);
        const qreal x = *goalX;
        // The view moves by as many rows as the caret, which so keeps its place on screen until an
        // end of the text is near.
        if (move == Move::NextPage || move == Move::PreviousPage)
            ScrollTo(Advance(top, rows));
        return InRow(Advance(row, rows), x);
    }
    case Move::TextStart:
        return {};
    case Move::TextEnd:
        return TextEnd();
    }
    return caret;
}

TMemo::Position TMemo::InRow(Row row, qreal x)
{
    return {row.line, RowLine(row).xToCursor(x)};
}

// The place in the text under a point of the viewport; above or below the
// rows shown, the row next to them.
TMemo::Position TMemo::PositionAt(QPoint point)
{
    const qreal x = point.x() - margin;
    // A drag above the box thus reaches one row further up with each mouse move, and ShowCaret
    // scrolls to it.
    if (point.y() < 0)
        return InRow(Advance(top, -1), x);
    qreal y = TopMargin();
    Row row = top;
    for (;;) {
        y += RowHeight(row);
        const Row next = Advance(row, 1);
        if (point.y() < y || next == row)
            return InRow(row, x);
        row = next;
    }
}

TMemo::Position TMemo::TextEnd() const
{
    return {LineCount() - 1, int(LineText(LineCount() - 1).size())};
}

QList<QTextLayout::FormatRange> TMemo::SelectionIn(int line) const
{
    const auto [from, to] = std::minmax(anchor, caret);
    if (from == to || line < from.line || line > to.line)
        return {};
    QTextLayout::FormatRange range;
    range.start = line == from.line ? from.column : 0;
    range.length = (line == to.line ? to.column : int(LineText(line).size())) - range.start;
    range.format.setBackground(palette().brush(QPalette::Highlight));
    range.format.setForeground(palette().brush(QPalette::HighlightedText));
    return {range};
}

void TMemo::paintEvent(QPaintEvent*)
{
    // Done here, before this paint takes a layout, and not in LayoutOf, whose callers may still
    // hold one: Moved keeps a layout while Advance lays out other lines.
    if (layouts.size() > LayoutCacheSize)
        layouts.clear();
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const qreal bottom = viewport()->height();
    // A layout is drawn whole, so its origin lies above the viewport when top is not its first
    // row: if that row stands at y 32, the drawing starts 32 higher.
    qreal y = TopMargin() - RowLine(top).y();
    for (int line = top.line; line < LineCount() && y < bottom; ++line) {
        QTextLayout& layout = LayoutOf(line);
        const QPointF origin(margin, y);
        layout.draw(&painter, origin, SelectionIn(line));
        if (line == caret.line && hasFocus())
            layout.drawCursor(&painter, origin, caret.column);
        const QTextLine last = layout.lineAt(layout.lineCount() - 1);
        // The last row's y plus its height is the height of the whole line, which is where the
        // next one starts.
        y += last.y() + RowHeight({line, last.lineNumber()});
    }
}

void TMemo::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // Relayout skipped the scroll range while the box was hidden.
    UpdateScrollRange();
}

void TMemo::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The width decides where lines wrap and the height where the last page starts, so both
    // results are out of date.
    Relayout();
}

void TMemo::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Relayout();
}

void TMemo::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The caret is painted only while the box has the focus, so gaining or losing it needs a
    // repaint.
    viewport()->update();
}

void TMemo::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void TMemo::keyPressEvent(QKeyEvent* event)
{
    struct Key {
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
        // The anchor is set first, because MoveCaret leaves it alone when selecting.
        anchor = {};
        MoveCaret(TextEnd(), true);
        return;
    }
    for (const Key& key : keys) {
        const bool select = event->matches(key.select);
        if (select || event->matches(key.move)) {
            // Relies on the four row and page moves standing together in Move, from NextRow to
            // PreviousPage.
            const bool vertical = key.movement >= Move::NextRow && key.movement <= Move::PreviousPage;
            if (!vertical)
                goalX.reset();
            MoveCaret(Moved(key.movement), select);
            return;
        }
    }
    // Keys without a meaning here go on to the parent widget.
    event->ignore();
}

void TMemo::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    goalX.reset();
    // With Shift the old anchor stays, so the click extends the selection.
    MoveCaret(PositionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void TMemo::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        MoveCaret(PositionAt(event->position().toPoint()), true);
}

// The press and the drag did the work.
void TMemo::mouseReleaseEvent(QMouseEvent*)
{
}

void TMemo::wheelEvent(QWheelEvent* event)
{
    // The rest is carried over so that small deltas add up. With 3 lines a step, a delta of 30
    // gives 90, which is no row yet; the next 30 makes 180, which is one row with 60 left.
    wheelRemainder += event->angleDelta().y() * QApplication::wheelScrollLines();
    const int rows = wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    wheelRemainder %= QWheelEvent::DefaultDeltasPerStep;
    ScrollTo(Advance(top, -rows));
}

// The scroll bar was moved: its value is the new top line.
void TMemo::scrollContentsBy(int, int)
{
    // After ScrollTo the lines already agree and top keeps its row. Otherwise the user moved the
    // bar, and the line is shown from its first row.
    if (verticalScrollBar()->value() != top.line)
        top = {verticalScrollBar()->value(), 0};
    viewport()->update();
}
