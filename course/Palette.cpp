/*
 * Enters the course's three colours in the platform's table of names.
 */
#include "Palette.h"

void InstallCourseColors()
{
    RegisterColorName(QStringLiteral("clPanelBlue"), clPanelBlue);
    RegisterColorName(QStringLiteral("clMemoCyan"), clMemoCyan);
    RegisterColorName(QStringLiteral("clInkMaroon"), clInkMaroon);
}
