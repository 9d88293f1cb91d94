#include "GlyphCache.h"

#include <QFontMetricsF>
#include <QGuiApplication>

namespace {

// Whether RequestGlyphCache turned FreeType's cache off itself; a user who
// turns it off keeps it off everywhere. Windows's font engines are not
// FreeType's, and their fonts are laid out as they are drawn.
bool layoutKeepsFreeTypeCache = false;

std::optional<QByteArray> Setting(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

void SetUnlessSet(const char* name, const std::optional<QByteArray>& value)
{
    if (value && !qEnvironmentVariableIsSet(name))
        qputenv(name, *value);
}

} // namespace

GlyphCacheEnvironment GlyphCacheEnvironment::OfProcess()
{
    return {Setting("QT_NO_FT_CACHE"), Setting("QT_MAX_CACHED_GLYPH_SIZE")};
}

// Qt takes FreeType's cache to be off for a value that is a number other than 0.
GlyphCacheEnvironment GlyphCacheSettings(const GlyphCacheEnvironment& environment, double devicePixelRatio)
{
    GlyphCacheEnvironment settings = environment;
    if (devicePixelRatio <= 1)
        return settings;
    if (!settings.noFreeTypeCache)
        settings.noFreeTypeCache = QByteArrayLiteral("1");
    if (!settings.maxCachedGlyphSize && settings.noFreeTypeCache->toInt() != 0)
        settings.maxCachedGlyphSize = QByteArray::number(CachedGlyphPixels);
    return settings;
}

// The application's ratio is the highest of its screens.
void RequestGlyphCache()
{
    const GlyphCacheEnvironment settings
        = GlyphCacheSettings(GlyphCacheEnvironment::OfProcess(), qGuiApp->devicePixelRatio());
#ifndef Q_OS_WIN
    layoutKeepsFreeTypeCache = !qEnvironmentVariableIsSet("QT_NO_FT_CACHE") && settings.noFreeTypeCache.has_value();
#endif
    SetUnlessSet("QT_NO_FT_CACHE", settings.noFreeTypeCache);
    SetUnlessSet("QT_MAX_CACHED_GLYPH_SIZE", settings.maxCachedGlyphSize);
}

// Qt makes one engine for each distinct font and reads QT_NO_FT_CACHE as it
// makes it. Another style strategy makes the font distinct; with FreeType,
// PreferQuality changes nothing else. The engine is made at once, with
// FreeType's cache on for that moment; the variable exists already, so
// changing its value never moves the environment under another thread.
QFont LayoutFont(const QFont& drawn)
{
    if (!layoutKeepsFreeTypeCache)
        return drawn;
    QFont layout = drawn;
    layout.setStyleStrategy(QFont::StyleStrategy(drawn.styleStrategy() ^ QFont::PreferQuality));
    const QByteArray setting = qgetenv("QT_NO_FT_CACHE");
    qputenv("QT_NO_FT_CACHE", "0");
    QFontMetricsF(layout).height();
    qputenv("QT_NO_FT_CACHE", setting);
    return layout;
}
