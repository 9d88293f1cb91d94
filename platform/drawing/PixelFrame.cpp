#include "PixelFrame.h"

#include <QPainter>
#include <QPalette>

namespace {

// The light edge along the top and left of box, the dark one along its bottom
// and right; the dark one takes both of the corners it shares with the light.
void DrawShade(QPainter& painter, const QRect& box, const QColor& light, const QColor& dark)
{
    painter.fillRect(box.left(), box.top(), 1, box.height() - 1, light);
    painter.fillRect(box.left(), box.top(), box.width() - 1, 1, light);
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, dark);
    painter.fillRect(box.right(), box.top(), 1, box.height(), dark);
}

} // namespace

void DrawPixelOutline(QPainter& painter, const QRect& box, const QColor& color)
{
    painter.fillRect(box.left(), box.top(), box.width(), 1, color);
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, color);
    painter.fillRect(box.left(), box.top(), 1, box.height(), color);
    painter.fillRect(box.right(), box.top(), 1, box.height(), color);
}

void DrawPixelBevel(QPainter& painter, const QRect& box, const QPalette& palette, bool sunken, const QBrush& fill)
{
    if (box.width() < 2 || box.height() < 2)
        return;
    const QColor light = palette.light().color();
    const QColor shadow = palette.shadow().color();
    const QColor button = palette.button().color();
    const QColor dark = palette.dark().color();
    const QRect inner = box.adjusted(1, 1, -1, -1);
    // A box too small for two lines on each side keeps only the outer one.
    const bool twoLines = box.width() > 4 && box.height() > 4;
    if (sunken) {
        DrawShade(painter, box, shadow, light);
        if (twoLines)
            DrawShade(painter, inner, dark, button);
    } else {
        DrawShade(painter, box, light, shadow);
        if (twoLines)
            DrawShade(painter, inner, button, dark);
    }
    if (twoLines)
        painter.fillRect(box.adjusted(2, 2, -2, -2), fill);
}
