#include "KeyboardScrolling.h"
#include "TMemo.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollBar>

namespace {

using Position = TMemo::Position;

// The places at the start of the top row shown and of the row at the foot.
Position TopRow(TMemo* box)
{
    return box->PositionAt(QPoint(0, 0));
}
Position FootRow(TMemo* box)
{
    return box->PositionAt(QPoint(0, box->viewport()->height() - 1));
}

// One row further on or back, as the wheel scrolls; false at the end or the
// start of the text.
bool ScrollRow(TMemo* box, bool down)
{
    const Position before = TopRow(box);
    box->ShowPosition(box->PositionAt(QPoint(0, down ? box->viewport()->height() : -1)));
    return TopRow(box) != before;
}

} // namespace

std::optional<Scroll> ScrollOf(const QKeyEvent& key, bool arrowsFree)
{
    struct Binding
    {
        QKeySequence::StandardKey key;
        Scroll scroll;
    };
    static const Binding bindings[] = {
        {QKeySequence::MoveToNextPage, Scroll::PageDown},       {QKeySequence::MoveToPreviousPage, Scroll::PageUp},
        {QKeySequence::MoveToStartOfDocument, Scroll::ToStart}, {QKeySequence::MoveToEndOfDocument, Scroll::ToEnd},
        {QKeySequence::MoveToNextLine, Scroll::LineDown},       {QKeySequence::MoveToPreviousLine, Scroll::LineUp},
    };
    for (const Binding& binding : bindings) {
        const bool arrow = binding.scroll == Scroll::LineDown || binding.scroll == Scroll::LineUp;
        if (key.matches(binding.key) && (arrowsFree || !arrow))
            return binding.scroll;
    }
    return std::nullopt;
}

TMemo* OnlyScrollableBox(const QList<QWidget*>& controls)
{
    TMemo* found = nullptr;
    for (QWidget* control : controls) {
        auto* box = qobject_cast<TMemo*>(control);
        if (!box || !box->isVisible() || box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            continue;
        if (found)
            return nullptr;
        found = box;
    }
    return found;
}

// Rows, not lines: a line may be taller than the box.
void ScrollBox(TMemo* box, Scroll scroll)
{
    switch (scroll) {
    case Scroll::LineUp:
    case Scroll::LineDown:
        ScrollRow(box, scroll == Scroll::LineDown);
        return;
    case Scroll::PageDown:
        for (const Position foot = FootRow(box); TopRow(box) < foot && ScrollRow(box, true);) { }
        return;
    case Scroll::PageUp:
        for (const Position top = TopRow(box); FootRow(box) > top && ScrollRow(box, false);) { }
        return;
    case Scroll::ToStart:
        box->verticalScrollBar()->setValue(0);
        return;
    case Scroll::ToEnd:
        if (const int lines = box->Lines->Count(); lines > 0)
            box->ShowPosition({lines - 1, int(box->Lines->Length(lines - 1))});
        return;
    }
}
