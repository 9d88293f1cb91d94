#pragma once

#include <QList>

#include <optional>

class QKeyEvent;
class QWidget;
class TMemo;

// A screen's one text box with a scroll bar scrolls from the keyboard, by the
// keys that the focused control leaves unused: Page Up and Page Down by a
// page, Ctrl+Home and Ctrl+End to the start and the end, and Up and Down by a
// row where they are free (the focus on a picture button, or on no control).
// The box takes no focus and no caret from it, so the tab order and the caret
// stay as they were.
enum class Scroll { LineUp, LineDown, PageUp, PageDown, ToStart, ToEnd };

// The scroll the key asks for; none for any other key, and none for Up and
// Down unless arrowsFree.
std::optional<Scroll> ScrollOf(const QKeyEvent& key, bool arrowsFree);

// The one shown text box with a vertical scroll bar among the controls; null
// where there is none, or more than one.
TMemo* OnlyScrollableBox(const QList<QWidget*>& controls);

// Scrolls the box. A page down starts with the row that stood at the foot of
// the page before, and a page up ends with the row that stood at its top, so
// that no text is passed over however long its lines are.
void ScrollBox(TMemo* box, Scroll scroll);
