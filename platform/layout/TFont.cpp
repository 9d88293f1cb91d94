/*
 * Maps three character set names to TFontCharset by exact, case-sensitive comparison.
 */
#include "TFont.h"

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
    // Reached only after a match; an unknown name leaves charset as the caller had it.
    return true;
}
