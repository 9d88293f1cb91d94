#include "Typefaces.h"
#include "TypefaceSubstitutes.h"

void InstallTypefaceSubstitutes()
{
    // The calligraphic script: TeX Gyre Chorus runs a little wider than the
    // original, enough to wrap the writing task's labels into one line more,
    // so it is narrowed to 98 %; bold adds one pixel per glyph, as the
    // original's synthetic bold does. The files are those of Debian's
    // fonts-texgyre and fonts-liberation2, which the Windows package carries.
    RegisterTypefaceSubstitute(QStringLiteral("Monotype Corsiva"),
                               {QStringLiteral("TeX Gyre Chorus"),
                                98,
                                1,
                                {{21, 25}, {27, 33}, {35, 43}, {37, 45}, {48, 57}},
                                {QStringLiteral("texgyrechorus-mediumitalic.otf")}});
    const TypefaceSubstitute sans{
        QStringLiteral("Liberation Sans"),
        100,
        0,
        {},
        {QStringLiteral("LiberationSans-Regular.ttf"), QStringLiteral("LiberationSans-Bold.ttf")}};
    RegisterTypefaceSubstitute(QStringLiteral("Arial"), sans);
    RegisterTypefaceSubstitute(QStringLiteral("MS Sans Serif"), sans);
}
