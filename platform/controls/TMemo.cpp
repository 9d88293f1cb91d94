#include "TMemo.h"
#include "ScreenFont.h"
#include "ScreenColor.h"
#include "MemoAccessible.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <QtMath>

#include <algorithm>

namespace {

// Beyond this many laid-out lines the cache starts afresh at the next paint.
constexpr size_t LayoutCacheSize = 512;

// The characters a segment of a line holds, and how far before its end a
// space is looked for to end it.
constexpr int SegmentLength = 4096;
constexpr int SpaceSearch = 1024;

} // namespace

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

void TMemo::Load(const TMemoProperties& properties)
{
    font = properties.Font;
    setFont(ToQFont(font));
    lines.SetCodePage(CodePageOf(font.Charset));

    QPalette colors = palette();
    colors.setColor(QPalette::Base, ToQColor(properties.Color));
    colors.setColor(QPalette::Text, ToQColor(font.Color));
    setPalette(colors);

    wordWrap = properties.WordWrap;
    setFocusPolicy(properties.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
    setVerticalScrollBarPolicy(properties.VerticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(properties.HorizontalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (!properties.Framed)
        setFrameStyle(QFrame::NoFrame);

    lines.AddStrings(properties.Lines);
    Relayout();
}

void TMemo::Show()
{
    show();
}

void TMemo::Hide()
{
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
        const int end = line == to.line ? to.column : LineLength(line);
        parts.append(line < Lines->Count() ? Lines->Part(line, start, end - start) : QString());
    }
    return parts.join(QLatin1Char('\n'));
}

int TMemo::RowCount(int line)
{
    int rows = 0;
    for (int segment = 0; segment < SegmentCount(line); ++segment)
        rows += RowsIn(line, segment);
    return rows;
}

bool TMemo::WholeTextFits()
{
    return LastTop() == Row{};
}

int TMemo::LineLength(int line) const
{
    if (line >= Lines->Count())
        return 0;
    const auto [known, added] = lengths.try_emplace(line, 0);
    if (added)
        known->second = int(Lines->Length(line));
    return known->second;
}

int TMemo::SegmentCount(int line)
{
    return std::max(1, (LineLength(line) + SegmentLength - 1) / SegmentLength);
}

// A segment starts after the last space in the characters before its place,
// or at its place when there is none; so each start is found on its own.
int TMemo::SegmentStart(int line, int segment)
{
    if (segment == 0)
        return 0;
    const int place = segment * SegmentLength;
    const QString before = Lines->Part(line, place - SpaceSearch, SpaceSearch);
    for (qsizetype i = before.size() - 1; i >= 0; --i) {
        if (before[i] == QLatin1Char(' ') || before[i] == QLatin1Char('\t'))
            return place - SpaceSearch + int(i) + 1;
    }
    return place;
}

int TMemo::SegmentEnd(int line, int segment)
{
    return segment + 1 < SegmentCount(line) ? SegmentStart(line, segment + 1) : LineLength(line);
}

int TMemo::SegmentOf(Position position)
{
    const int segment = std::min(position.column / SegmentLength, SegmentCount(position.line) - 1);
    return segment + 1 < SegmentCount(position.line) && position.column >= SegmentStart(position.line, segment + 1)
        ? segment + 1
        : segment;
}

// Rows stand one below the other as in a plain text editor: leading included,
// a negative leading taken off. A run without a break opportunity wraps at
// the box's width by characters.
QTextLayout& TMemo::LayoutOf(int line, int segment)
{
    std::unique_ptr<QTextLayout>& layout = layouts[(qint64(line) << 32) | segment];
    if (layout)
        return *layout;
    const int start = SegmentStart(line, segment);
    const QString text
        = line < Lines->Count() ? Lines->Part(line, start, SegmentEnd(line, segment) - start) : QString();
    layout = std::make_unique<QTextLayout>(text, QAbstractScrollArea::font(), viewport());
    QTextOption option;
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
        height += row.height() + std::min(0, qCeil(row.leading()));
    }
    layout->endLayout();
    return *layout;
}

qreal TMemo::RowHeight(Row row)
{
    const QTextLine line = RowLine(row);
    return line.height() + std::min(0, qCeil(line.leading()));
}

TMemo::Row TMemo::RowOf(Position position)
{
    const int segment = SegmentOf(position);
    const int column = position.column - SegmentStart(position.line, segment);
    return {position.line, segment,
            std::max(0, LayoutOf(position.line, segment).lineForTextPosition(column).lineNumber())};
}

// The row the given number of rows below (or, if negative, above), kept
// within the text.
TMemo::Row TMemo::Advance(Row row, int rows)
{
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

// The top row that shows as many rows above bottom as fit, bottom last.
TMemo::Row TMemo::FirstTopShowing(Row bottom)
{
    const qreal available = viewport()->height();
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
    if (!lastTop) {
        lastTop = FirstTopShowing(LastRowOf(LineCount() - 1));
    }
    return *lastTop;
}

int TMemo::RowsPerPage() const
{
    return std::max(1, viewport()->height() / fontMetrics().lineSpacing() - 1);
}

void TMemo::LinesChanged()
{
    const Position end = TextEnd();
    caret = std::min(caret, end);
    anchor = std::min(anchor, end);
    Relayout();
}

// A hidden box lays out nothing: it sets its scroll range when shown.
void TMemo::Relayout()
{
    layouts.clear();
    lengths.clear();
    lastTop.reset();
    goalX.reset();
    if (isVisible())
        UpdateScrollRange();
    else
        top = std::min(top, Row{LineCount() - 1, 0, 0});
}

void TMemo::UpdateScrollRange()
{
    verticalScrollBar()->setRange(0, LastTop().line);
    verticalScrollBar()->setPageStep(LineCount() - LastTop().line);
    const int line = std::min(top.line, LineCount() - 1);
    const int segment = std::min(top.segment, SegmentCount(line) - 1);
    ScrollTo({line, segment, std::min(top.row, RowsIn(line, segment) - 1)});
}

void TMemo::ScrollTo(Row row)
{
    top = std::min(row, LastTop());
    verticalScrollBar()->setValue(top.line);
    viewport()->update();
}

void TMemo::MoveCaret(Position position, bool select)
{
    Place(select ? anchor : position, position);
}

void TMemo::Select(Position from, Position to)
{
    goalX.reset();
    Place(Within(from), Within(to));
}

void TMemo::Place(Position newAnchor, Position newCaret)
{
    const bool selectionChanged = anchor != caret || newAnchor != newCaret;
    anchor = newAnchor;
    caret = newCaret;
    ShowPosition(caret);
    viewport()->update();
    NotifyCaretMoved(this, selectionChanged);
}

void TMemo::ShowPosition(Position position)
{
    const Row row = RowOf(position);
    if (row < top)
        ScrollTo(row);
    else if (const Row lowest = FirstTopShowing(row); lowest > top)
        ScrollTo(lowest);
}

std::pair<int, int> TMemo::RowColumns(Position position)
{
    position = Within(position);
    const Row row = RowOf(position);
    const int start = SegmentStart(row.line, row.segment) + RowLine(row).textStart();
    return {start, start + RowLine(row).textLength()};
}

// The rows from the top down to the bottom of the viewport, until the
// character's row; its box spans from its place to the next one's.
QRect TMemo::CharacterRect(Position position)
{
    position = Within(position);
    const Row target = RowOf(position);
    qreal y = TopMargin();
    for (Row row = top; row <= target && y < viewport()->height();) {
        if (row == target) {
            const QTextLine line = RowLine(row);
            const int column = position.column - SegmentStart(row.line, row.segment);
            const qreal x = line.cursorToX(column);
            const qreal next = column < line.textStart() + line.textLength() ? line.cursorToX(column + 1) : x;
            const QRectF place(margin + x, y, std::max<qreal>(1, next - x), RowHeight(row));
            return place.toAlignedRect().translated(viewport()->pos());
        }
        y += RowHeight(row);
        const Row below = Advance(row, 1);
        if (below == row)
            break;
        row = below;
    }
    return {};
}

TMemo::Position TMemo::Moved(Move move)
{
    const Row row = RowOf(caret);
    const int start = SegmentStart(caret.line, row.segment);
    QTextLayout& layout = LayoutOf(caret.line, row.segment);
    const QTextLine line = layout.lineAt(row.row);
    const int column = caret.column - start;
    switch (move) {
    case Move::NextChar:
        if (caret.column < LineLength(caret.line))
            return {caret.line, start + layout.nextCursorPosition(column)};
        return caret.line + 1 < LineCount() ? Position{caret.line + 1, 0} : caret;
    case Move::PreviousChar:
        if (column > 0)
            return {caret.line, start + layout.previousCursorPosition(column)};
        if (caret.column > 0)
            return {caret.line, caret.column - 1};
        return caret.line > 0 ? Position{caret.line - 1, LineLength(caret.line - 1)} : caret;
    case Move::RowStart:
        return {caret.line, start + line.textStart()};
    case Move::RowEnd: {
        // A wrapped row ends before the space it broke at, or the caret would
        // stand at the start of the next row.
        const int end = start + line.textStart() + line.textLength();
        const bool wrapped = row.row + 1 < layout.lineCount() || row.segment + 1 < SegmentCount(caret.line);
        const bool atSpace
            = wrapped && end > start + line.textStart() && Lines->Part(caret.line, end - 1, 1) == QLatin1String(" ");
        return {caret.line, atSpace ? end - 1 : end};
    }
    case Move::NextRow:
    case Move::PreviousRow:
    case Move::NextPage:
    case Move::PreviousPage: {
        const int rows = move == Move::NextRow ? 1
            : move == Move::PreviousRow        ? -1
            : move == Move::NextPage           ? RowsPerPage()
                                               : -RowsPerPage();
        if (!goalX)
            goalX = line.cursorToX(column);
        const qreal x = *goalX;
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
    return {row.line, SegmentStart(row.line, row.segment) + RowLine(row).xToCursor(x)};
}

TMemo::Position TMemo::PositionAt(QPoint point)
{
    const qreal x = point.x() - margin;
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
    return {LineCount() - 1, LineLength(LineCount() - 1)};
}

TMemo::Position TMemo::Within(Position position) const
{
    const int line = std::clamp(position.line, 0, LineCount() - 1);
    return {line, std::clamp(position.column, 0, LineLength(line))};
}

TMemo::Row TMemo::LastRowOf(int line)
{
    const int segment = SegmentCount(line) - 1;
    return {line, segment, RowsIn(line, segment) - 1};
}

// The selection within a segment, in the segment's own offsets.
QList<QTextLayout::FormatRange> TMemo::SelectionIn(int line, int segment)
{
    const auto [from, to] = std::minmax(anchor, caret);
    if (from == to || line < from.line || line > to.line)
        return {};
    const int start = SegmentStart(line, segment);
    const int end = SegmentEnd(line, segment);
    const int first = std::max(start, line == from.line ? from.column : 0);
    const int last = std::min(end, line == to.line ? to.column : LineLength(line));
    if (first >= last)
        return {};
    QTextLayout::FormatRange range;
    range.start = first - start;
    range.length = last - first;
    range.format.setBackground(palette().brush(QPalette::Highlight));
    range.format.setForeground(palette().brush(QPalette::HighlightedText));
    return {range};
}

void TMemo::paintEvent(QPaintEvent*)
{
    if (layouts.size() > LayoutCacheSize)
        layouts.clear();
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const qreal bottom = viewport()->height();
    const int caretSegment = SegmentOf(caret);
    qreal y = TopMargin() - RowLine(top).y();
    for (Row block{top.line, top.segment, 0}; y < bottom;) {
        QTextLayout& layout = LayoutOf(block.line, block.segment);
        const QPointF origin(margin, y);
        layout.draw(&painter, origin, SelectionIn(block.line, block.segment));
        if (block.line == caret.line && block.segment == caretSegment && hasFocus())
            layout.drawCursor(&painter, origin, caret.column - SegmentStart(block.line, block.segment));
        const QTextLine last = layout.lineAt(layout.lineCount() - 1);
        y += last.y() + RowHeight({block.line, block.segment, last.lineNumber()});
        if (block.segment + 1 < SegmentCount(block.line))
            ++block.segment;
        else if (block.line + 1 < LineCount())
            block = {block.line + 1, 0, 0};
        else
            break;
    }
}

void TMemo::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    UpdateScrollRange();
}

void TMemo::resizeEvent(QResizeEvent* event)
{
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
    QImage frame(size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter framePainter(&frame);
    drawFrame(&framePainter);
    framePainter.end();
    QPainter painter(this);
    painter.drawImage(0, 0, frame);
    const QScrollBar* across = horizontalScrollBar();
    const QScrollBar* down = verticalScrollBar();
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
}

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
        anchor = {};
        MoveCaret(TextEnd(), true);
        return;
    }
    for (const Key& key : keys) {
        const bool select = event->matches(key.select);
        if (select || event->matches(key.move)) {
            const bool vertical = key.movement >= Move::NextRow && key.movement <= Move::PreviousPage;
            if (!vertical)
                goalX.reset();
            MoveCaret(Moved(key.movement), select);
            return;
        }
    }
    event->ignore();
}

void TMemo::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    goalX.reset();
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
    wheelRemainder += event->angleDelta().y() * QApplication::wheelScrollLines();
    const int rows = wheelRemainder / QWheelEvent::DefaultDeltasPerStep;
    wheelRemainder %= QWheelEvent::DefaultDeltasPerStep;
    ScrollTo(Advance(top, -rows));
}

// The scroll bar was moved: its value is the new top line.
void TMemo::scrollContentsBy(int, int)
{
    if (verticalScrollBar()->value() != top.line)
        top = {verticalScrollBar()->value(), 0, 0};
    viewport()->update();
}
