#include "MemoAccessible.h"
#include "TMemo.h"
#include "TextRows.h"

#include <QAccessibleWidget>

#include <algorithm>
#include <climits>

namespace {

// Words, sentences and lines are looked for within this many characters on
// either side of an offset, so the size of the file never matters; a line
// longer than that is read in parts.
constexpr int SpanSearch = 64 * 1024;

// A part of the text, in which Qt's own rules find words, sentences and lines.
class TextExcerpt : public QAccessibleTextInterface
{
public:
    explicit TextExcerpt(QString text)
        : excerpt(std::move(text))
    {
    }

    QString text(int start, int end) const override { return excerpt.mid(start, end - start); }
    int characterCount() const override { return int(excerpt.size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* start, int* end) const override
    {
        *start = *end = -1;
        return {};
    }

private:
    QString excerpt;
};

using SpanRule = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;

class MemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit MemoAccessible(TMemo* memo)
        : QAccessibleWidget(memo, QAccessible::EditableText)
    {
    }

    // The widget's texts (its name) beside the text interface's text.
    using QAccessibleWidget::text;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // The text is the box's content; its scroll bars follow the caret.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    int characterCount() const override
    {
        const TStrings* lines = Memo()->Lines;
        return lines->Count() == 0 ? 0 : int(std::min<qsizetype>(lines->TextLength() - 1, INT_MAX));
    }

    // An end before the start, as -1, is the end of the text.
    QString text(int start, int end) const override
    {
        const int count = characterCount();
        start = std::clamp(start, 0, count);
        end = end < 0 ? count : std::clamp(end, start, count);
        return Memo()->Lines->TextPart(start, end - start);
    }

    // A line is a row on screen, as the caret moves through them; a paragraph
    // is one of the box's lines.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return Span(&QAccessibleTextInterface::textBeforeOffset, offset, type, start, end);
        const int rowStart = RowAt(offset).first;
        return rowStart > 0 ? RowText(RowAt(rowStart - 1), start, end) : NoText(start, end);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return Span(&QAccessibleTextInterface::textAfterOffset, offset, type, start, end);
        const int rowEnd = RowAt(offset).second;
        return rowEnd < characterCount() ? RowText(RowAt(rowEnd), start, end) : NoText(start, end);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return Span(&QAccessibleTextInterface::textAtOffset, offset, type, start, end);
        return RowText(RowAt(offset), start, end);
    }

    int cursorPosition() const override { return OffsetOf(Memo()->Caret()); }
    void setCursorPosition(int position) override { setSelection(0, position, position); }

    int selectionCount() const override { return Memo()->Anchor() == Memo()->Caret() ? 0 : 1; }

    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && selectionCount() == 1)
            std::tie(*start, *end) = std::minmax(OffsetOf(Memo()->Anchor()), OffsetOf(Memo()->Caret()));
    }

    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            Memo()->Select(PositionOf(start), PositionOf(end));
    }

    void addSelection(int start, int end) override { setSelection(0, start, end); }

    void removeSelection(int index) override
    {
        if (index == 0)
            setCursorPosition(cursorPosition());
    }

    QRect characterRect(int offset) const override
    {
        const QRect place = Memo()->CharacterRect(PositionOf(offset));
        return place.isEmpty() ? QRect() : QRect(Memo()->mapToGlobal(place.topLeft()), place.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = Memo()->viewport()->mapFromGlobal(point);
        return Memo()->viewport()->rect().contains(local) ? OffsetOf(Memo()->PositionAt(local)) : -1;
    }

    void scrollToSubstring(int start, int) override { Memo()->ShowPosition(PositionOf(start)); }

    // One font and colour throughout, which the box's own state tells.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    TMemo* Memo() const { return static_cast<TMemo*>(widget()); }

    int OffsetOf(TextRows::Position position) const
    {
        const TStrings* lines = Memo()->Lines;
        return position.line < lines->Count() ? int(lines->LineStart(position.line) + position.column) : 0;
    }

    TextRows::Position PositionOf(int offset) const
    {
        const TStrings* lines = Memo()->Lines;
        offset = std::clamp(offset, 0, characterCount());
        const int line = lines->LineAt(offset);
        return {line, lines->Count() == 0 ? 0 : int(offset - lines->LineStart(line))};
    }

    // The row on screen that holds the offset, in the text's offsets; a line's
    // break ends its last row.
    std::pair<int, int> RowAt(int offset) const
    {
        const TextRows::Position position = PositionOf(offset < 0 ? characterCount() : offset);
        const auto [first, last] = Memo()->Rows().RowColumns(position);
        const int lineStart = OffsetOf({position.line, 0});
        const bool broken = position.line + 1 < Memo()->Lines->Count() && last == Memo()->Lines->Length(position.line);
        return {lineStart + first, lineStart + last + (broken ? 1 : 0)};
    }

    QString RowText(std::pair<int, int> row, int* start, int* end) const
    {
        std::tie(*start, *end) = row;
        return text(row.first, row.second);
    }

    static QString NoText(int* start, int* end)
    {
        *start = *end = -1;
        return {};
    }

    // The span Qt's rule finds in the text around the offset, in the text's
    // offsets. Without a boundary, the span is the whole text.
    QString Span(SpanRule rule, int offset, QAccessible::TextBoundaryType type, int* start, int* end) const
    {
        const int count = characterCount();
        if (type == QAccessible::NoBoundary) {
            *start = 0;
            *end = count;
            return text(0, count);
        }
        if (offset < 0 || offset > count)
            offset = count;
        const int from = std::max(0, offset - SpanSearch);
        const TextExcerpt excerpt(text(from, std::min(count, offset + SpanSearch)));
        const QString span = (excerpt.*rule)(offset - from, type, start, end);
        if (*start >= 0) {
            *start += from;
            *end += from;
        }
        return span;
    }
};

} // namespace

QAccessibleInterface* MemoAccessibleOf(TMemo* memo)
{
    return new MemoAccessible(memo);
}
