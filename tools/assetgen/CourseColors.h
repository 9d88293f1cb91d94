#pragma once

#include "Palette.h"

#include <QColor>

// The colours of the course's pictures and faces.
namespace CourseColors {

// The sky blue of every screen's ground, the course palette's.
inline const QColor panelBlue(RgbOf(clPanelBlue).red, RgbOf(clPanelBlue).green, RgbOf(clPanelBlue).blue);

// Title lettering, shaded from left to right, and the shadow it casts.
inline const QColor titleLeft(226, 252, 146);
inline const QColor titleRight(128, 128, 0);
inline const QColor titleShadow(4, 12, 36);

// Lettering of the blue and of the teal button faces.
inline const QColor blueFaceInk(213, 255, 17);
inline const QColor tealFaceInk(255, 252, 0);

inline const QColor navy(0, 0, 128);
inline const QColor limeYellow(218, 255, 34);

} // namespace CourseColors
