#pragma once

#include "Colors.h"

#include <QString>

// The character sets a font can name; each stands for a Windows code page.
enum class TFontCharset { Default, Ansi, EastEurope };

// A font as a stored layout gives it: typeface name, size in pixels at 96 dpi,
// style, colour and character set.
struct TFont
{
    QString Name = QStringLiteral("MS Sans Serif");
    int Height = 11;
    bool Bold = false;
    bool Italic = false;
    TColor Color = clWindowText;
    TFontCharset Charset = TFontCharset::Default;
};

// Parses "DEFAULT_CHARSET", "ANSI_CHARSET", "EASTEUROPE_CHARSET"; false if unknown.
bool CharsetFromName(const QString& name, TFontCharset& charset);
