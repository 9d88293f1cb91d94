#pragma once

class QPainter;
class QRect;

// The desktop's focus rectangle: a dotted line along the edges of box that
// inverts every other pixel of what lies beneath.
void DrawFocusRect(QPainter& painter, const QRect& box);
