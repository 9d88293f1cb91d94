#include "GlyphCache.h"

#include <QGuiApplication>

namespace {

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
    SetUnlessSet("QT_NO_FT_CACHE", settings.noFreeTypeCache);
    SetUnlessSet("QT_MAX_CACHED_GLYPH_SIZE", settings.maxCachedGlyphSize);
}
