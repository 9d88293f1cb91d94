/*
 * Starts the course, creates its screens, then returns Run's result as exit status.
 */
#include "CourseStart.h"
#include "ScreenSet.h"
#include "TApplication.h"

int main(int argc, char* argv[])
{
    PrepareScreens();
    const std::unique_ptr<TApplication> application = StartCourse(argc, argv);
    CreateScreens();
    return Application->Run();
}
