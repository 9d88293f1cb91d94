#pragma once

#include "Colors.h"

#include <QColor>

// The on-screen colour of a stored colour, system colours taken from the
// application's palette.
QColor ToQColor(TColor color);
