#pragma once

#include <QByteArray>
#include <QFont>

#include <optional>

// Where Qt keeps the glyphs it has drawn, so that a paint only copies them.
// Qt's FreeType engine keeps glyphs of up to 64 device pixels in a cache of
// its own and fills the outline of every larger glyph on every paint: a
// reading box's 33-pixel bold is 66 device pixels on a screen of twice the
// density, and each paint of the box then takes a hundred times as long as
// unscaled. Qt's raster engine keeps glyphs of any size below
// QT_MAX_CACHED_GLYPH_SIZE in a cache of its own, but only with FreeType's
// cache off (QT_NO_FT_CACHE): with it on, the FreeType engine still refuses
// the glyphs above its 64 and the raster engine draws none of them, so the
// limit is raised only where FreeType's cache is off. The glyphs come out of
// FreeType alike either way: scaled text differs from its outlines filled at
// the glyphs' edges, and in the weight of bold that FreeType makes, which a
// label keeps by filling outlines (TextOutlines.h). FreeType's cache also
// keeps each glyph's advance, which text is laid out by: without it, layout
// takes longer. So the settings change only where a screen is scaled, and
// nothing is changed for an unscaled one, and text boxes lay out their text
// in a font of its own that keeps FreeType's cache (LayoutFont).

// The two settings, none where unset (a setting may be set and empty).
struct GlyphCacheEnvironment
{
    std::optional<QByteArray> noFreeTypeCache;    // QT_NO_FT_CACHE
    std::optional<QByteArray> maxCachedGlyphSize; // QT_MAX_CACHED_GLYPH_SIZE

    static GlyphCacheEnvironment OfProcess();
};

// The device pixels up to which Qt's FreeType engine caches glyphs itself,
// and up to which glyphs are cached where a screen is scaled: text of 128
// pixels at twice the density.
constexpr int FreeTypeCachedGlyphPixels = 64;
constexpr int CachedGlyphPixels = 256;

// The settings to run with at the highest pixel ratio of the screens: the
// user's own where set; where a screen is scaled, FreeType's cache off, and
// the limit raised to CachedGlyphPixels where FreeType's cache is off.
GlyphCacheEnvironment GlyphCacheSettings(const GlyphCacheEnvironment& environment, double devicePixelRatio);

// Sets them for this process, by the ratio of its screens. Call it once Qt's
// application object has started and before any text is measured: Qt reads
// QT_NO_FT_CACHE as it makes the engine of each font, and the limit at its
// first paint of text. A screen scaled later keeps Qt's own cache, and its
// text is drawn all the same, more slowly.
void RequestGlyphCache();

// The font to lay out text in that is drawn in the given one. Where
// RequestGlyphCache turned FreeType's cache off, it is the same font with an
// engine of its own made with the cache on, so that laying out loads each
// glyph's advance once; the layout is then drawn in the given font, whose
// engine draws glyphs of every size (QTextLayout keeps its laid-out glyphs when
// its font is set). Elsewhere, the given font itself.
QFont LayoutFont(const QFont& drawn);
