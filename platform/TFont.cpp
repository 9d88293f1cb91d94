#include "TFont.h"
#include "TypefaceSubstitutes.h"

#include <QFontMetrics>

QFont TFont::ToQFont() const
{
    const TypefaceSubstitute* substitute = FindTypefaceSubstitute(Name);
    QFont font(substitute ? substitute->Family : Name);
    font.setPixelSize(Height);
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setKerning(false);
    // The desktop's light hinting, asked for by name: left to its default, Qt
    // drops hinting when the screen is scaled, and text then measures a
    // little differently from the unscaled screen the layouts are made for.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    if (substitute) {
        font.setStretch(substitute->Stretch);
        if (Bold && substitute->BoldExtraPixels)
            font.setLetterSpacing(QFont::AbsoluteSpacing, substitute->BoldExtraPixels);
    }
    return font;
}

int TFont::LineHeight() const
{
    if (const TypefaceSubstitute* substitute = FindTypefaceSubstitute(Name)) {
        const auto it = substitute->LineHeights.constFind(Height);
        if (it != substitute->LineHeights.constEnd())
            return *it;
    }
    return QFontMetrics(ToQFont()).height();
}

bool CharsetFromName(const QString& name, TFontCharset& charset)
{
    if (name == QLatin1String("DEFAULT_CHARSET"))
        charset = TFontCharset::Default;
    else if (name == QLatin1String("ANSI_CHARSET"))
        charset = TFontCharset::Ansi;
    else if (name == QLatin1String("EASTEUROPE_CHARSET"))
        charset = TFontCharset::EastEurope;
    else
        return false;
    return true;
}
