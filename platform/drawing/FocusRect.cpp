/*
 * Inverts every second pixel along the edges of a box, the rows first and then the columns between
 * them, and puts the painter's composition mode back afterwards.
 */
#include "FocusRect.h"

#include <QPainter>
#include <QRect>

void DrawFocusRect(QPainter& painter, const QRect& box)
{
    const auto invert = [&painter](int x, int y) { painter.fillRect(x, y, 1, 1, Qt::white); };
    const QPainter::CompositionMode mode = painter.compositionMode();
    // Under Difference, white turns an opaque channel of 200 into 55.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    for (int x = box.left(); x <= box.right(); x += 2) {
        invert(x, box.top());
        invert(x, box.bottom());
    }
    // The corners belong to the rows above, so none is inverted twice.
    for (int y = box.top() + 2; y < box.bottom(); y += 2) {
        invert(box.left(), y);
        invert(box.right(), y);
    }
    painter.setCompositionMode(mode);
}
