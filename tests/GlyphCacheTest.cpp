// How the program asks Qt to cache glyphs: on a scaled screen, the raster
// engine's own cache for glyphs of every size; on an unscaled one, nothing
// changed; the user's own settings kept, and never the raised limit with
// FreeType's cache on, where Qt would draw no large glyph at all.
#include "GlyphCache.h"

#include <QTest>

namespace {

std::optional<QByteArray> Setting(const char* value)
{
    return value ? std::optional<QByteArray>(value) : std::nullopt;
}

} // namespace

Q_DECLARE_METATYPE(GlyphCacheEnvironment)

class GlyphCacheTest : public QObject
{
    Q_OBJECT

private slots:
    void scaledScreensCacheLargeGlyphs_data();
    void scaledScreensCacheLargeGlyphs();
};

void GlyphCacheTest::scaledScreensCacheLargeGlyphs_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<GlyphCacheEnvironment>("user");
    QTest::addColumn<GlyphCacheEnvironment>("settings");
    const auto row = [](const char* name, double ratio, const char* userNoCache, const char* userSize,
                        const char* noCache, const char* size) {
        QTest::newRow(name) << ratio << GlyphCacheEnvironment{Setting(userNoCache), Setting(userSize)}
                            << GlyphCacheEnvironment{Setting(noCache), Setting(size)};
    };
    // The highest pixel ratio of the screens; the user's QT_NO_FT_CACHE and
    // QT_MAX_CACHED_GLYPH_SIZE, null where unset; the settings run with.
    // clang-format off
    row("unscaled",                               1,   nullptr, nullptr, nullptr, nullptr);
    row("unscaled, the user's",                   1,   "1",     "100",   "1",     "100");
    row("twice the density",                      2,   nullptr, nullptr, "1",     "256");
    row("one and a half",                         1.5, nullptr, nullptr, "1",     "256");
    row("FreeType's cache off by the user",       2,   "1",     nullptr, "1",     "256");
    row("FreeType's cache on by the user",        2,   "0",     nullptr, "0",     nullptr);
    row("FreeType's cache on, set empty",         2,   "",      nullptr, "",      nullptr);
    row("FreeType's cache on, not a number",      2,   "yes",   nullptr, "yes",   nullptr);
    row("the user's limit",                       2,   nullptr, "100",   "1",     "100");
    row("the user's limit below FreeType's",      2,   nullptr, "32",    "1",     "32");
    row("both the user's",                        2,   "0",     "512",   "0",     "512");
    // clang-format on
}

void GlyphCacheTest::scaledScreensCacheLargeGlyphs()
{
    QFETCH(double, ratio);
    QFETCH(GlyphCacheEnvironment, user);
    QFETCH(GlyphCacheEnvironment, settings);
    const GlyphCacheEnvironment chosen = GlyphCacheSettings(user, ratio);
    QCOMPARE(chosen.noFreeTypeCache, settings.noFreeTypeCache);
    QCOMPARE(chosen.maxCachedGlyphSize, settings.maxCachedGlyphSize);
}

QTEST_APPLESS_MAIN(GlyphCacheTest)
#include "GlyphCacheTest.moc"
