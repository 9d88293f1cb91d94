/*
 * Gathers the course's three registrations with the platform into one call.
 */
#include "CourseStyle.h"
#include "Palette.h"
#include "PictureDescriptions.h"
#include "Typefaces.h"

void InstallCourseStyle()
{
    InstallTypefaceSubstitutes();
    InstallCourseColors();
    InstallPictureDescriptions();
}
