#include "Typefaces.h"
#include "TypefaceSubstitutes.h"

void InstallTypefaceSubstitutes()
{
    // The calligraphic script: slightly narrower than the original, and one
    // pixel wider per glyph when bold, as the original's synthetic bold is.
    RegisterTypefaceSubstitute(QStringLiteral("Monotype Corsiva"),
                               {QStringLiteral("TeX Gyre Chorus"), 97, 1,
                                {{21, 25}, {27, 33}, {35, 43}, {37, 45}, {48, 57}}});
    const TypefaceSubstitute sans{QStringLiteral("Liberation Sans"), 100, 0, {}};
    RegisterTypefaceSubstitute(QStringLiteral("Arial"), sans);
    RegisterTypefaceSubstitute(QStringLiteral("MS Sans Serif"), sans);
}
