#include "ErrorBox.h"
#include "Palette.h"
#include "ScreenSet.h"
#include "TApplication.h"
#include "Typefaces.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    InstallTypefaceSubstitutes();
    InstallCourseColors();
    Application->OnException = ShowErrorBox;
    Application->Initialize();
    CreateScreens();
    return Application->Run();
}
