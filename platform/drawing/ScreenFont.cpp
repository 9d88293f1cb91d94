#include "ScreenFont.h"
#include "TypefaceSubstitutes.h"

#include <QFontMetrics>

QFont ToQFont(const TFont& stored)
{
    const TypefaceSubstitute* substitute = FindTypefaceSubstitute(stored.Name);
    QFont font(substitute ? substitute->Family : stored.Name);
    font.setPixelSize(stored.Height);
    font.setBold(stored.Bold);
    font.setItalic(stored.Italic);
    font.setKerning(false);
    // The desktop's light hinting, asked for by name: left to its default, Qt
    // drops hinting when the screen is scaled, and text then measures a
    // little differently from the unscaled screen the layouts are made for.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    if (substitute) {
        font.setStretch(substitute->Stretch);
        if (stored.Bold && substitute->BoldExtraPixels)
            font.setLetterSpacing(QFont::AbsoluteSpacing, substitute->BoldExtraPixels);
    }
    return font;
}

int LineHeight(const TFont& font)
{
    if (const TypefaceSubstitute* substitute = FindTypefaceSubstitute(font.Name)) {
        const auto it = substitute->LineHeights.constFind(font.Height);
        if (it != substitute->LineHeights.constEnd())
            return *it;
    }
    return QFontMetrics(ToQFont(font)).height();
}
