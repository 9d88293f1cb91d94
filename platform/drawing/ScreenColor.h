#pragma once

#include "Colors.h"

#include <QColor>

// The on-screen colour of a stored colour, system colours taken from the
// application's palette.
QColor ToQColor(TColor color);

// The colour of text drawn on a ground. A system text colour on a fixed
// ground (one of the screens' own, whatever the desktop) is kept only while
// it stands out from that ground by MinimumTextContrast; else the text is
// black, as the screens are designed. A dark desktop theme's light text so
// never stands on a pale ground of the screens; any other pair is shown as
// stored.
QColor TextColorOn(TColor text, TColor ground);

// The contrast of two colours as the Web Content Accessibility Guidelines
// measure it: from 1 (the same) to 21 (black and white).
double ContrastRatio(const QColor& one, const QColor& other);
constexpr double MinimumTextContrast = 4.5;
