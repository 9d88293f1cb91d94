#include "CourseStyle.h"
#include "ErrorBox.h"
#include "ScreenSet.h"
#include "TApplication.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    PrepareScreens();
    TApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(CAPITOL_APP_ID));
    InstallCourseStyle();
    Application->OnException = ShowErrorBox;
    Application->Initialize();
    CreateScreens();
    return Application->Run();
}
