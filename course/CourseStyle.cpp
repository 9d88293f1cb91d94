#include "CourseStyle.h"
#include "Palette.h"
#include "Typefaces.h"

void InstallCourseStyle()
{
    InstallTypefaceSubstitutes();
    InstallCourseColors();
}
