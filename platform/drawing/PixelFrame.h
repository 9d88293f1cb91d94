#pragma once

class QBrush;
class QColor;
class QPainter;
class QPalette;
class QRect;

// The desktop's button frames, drawn as rows and columns of whole logical
// pixels, so that at any device pixel ratio every line is as wide, in the
// button's own units, as on an unscaled screen.

// A one-pixel line of the colour along the inside of each edge of box.
void DrawPixelOutline(QPainter& painter, const QRect& box, const QColor& color);

// The two-pixel push-button bevel along the inside of box, raised or sunken,
// with fill within it.
void DrawPixelBevel(QPainter& painter, const QRect& box, const QPalette& palette, bool sunken, const QBrush& fill);
