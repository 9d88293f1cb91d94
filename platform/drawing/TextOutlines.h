#pragma once

class QFont;
class QPainter;
class QTextLayout;

// Text drawn as the outlines of its glyphs, filled at the painter's scale:
// the scaled text is the unscaled one enlarged. Glyphs drawn from a glyph
// cache are rasterised at the device's size instead, and a font made bold by
// FreeType (a typeface without a bold face) is made bold there by a part of
// the font's own size, not of the device's: on a scaled screen its strokes
// come out thinner than the design's. Qt fills the outlines of glyphs above
// FreeType's own limit, unless its cache limit is raised (GlyphCache.h); a
// label fills them itself all the same, so that, painted once when its
// screen is shown, it keeps the look of its design.

// Whether text in the font is drawn as outlines at the ratio.
bool DrawnAsOutlines(const QFont& font, double devicePixelRatio);

// Fills the layout's glyphs, laid out from the origin, with the painter's pen.
void FillTextOutlines(QPainter& painter, const QTextLayout& layout);
