#pragma once

#include "Colors.h"

// The course's own colours, stored as 0x00BBGGRR like every colour of a layout.
// The layouts name them; the asset generator paints with them.
constexpr TColor clPanelBlue = 16300321; // RGB(33, 185, 248): every blue ground
constexpr TColor clMemoCyan = 15592378;  // RGB(186, 235, 237): framed text boxes
constexpr TColor clInkMaroon = 197919;   // RGB(31, 5, 3): reading text ink

// Registers the names of the course's colours, so that layouts can use them.
void InstallCourseColors();
