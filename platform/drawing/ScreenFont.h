#pragma once

#include "TFont.h"

#include <QFont>

// The font to draw with: the named typeface, or its registered substitute
// shaped to keep the original's metrics.
QFont ToQFont(const TFont& font);
// Distance between two lines of text, the original typeface's where known.
int LineHeight(const TFont& font);
