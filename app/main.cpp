#include "CourseStyle.h"
#include "ErrorBox.h"
#include "ScreenSet.h"
#include "TApplication.h"

int main(int argc, char* argv[])
{
    PrepareScreens();
    TApplication application(argc, argv);
    InstallCourseStyle();
    Application->OnException = ShowErrorBox;
    Application->Initialize();
    CreateScreens();
    return Application->Run();
}
