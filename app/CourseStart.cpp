/*
 * Sets the application object up step by step and hands it to the caller, who owns it.
 */
#include "CourseStart.h"
#include "CourseStyle.h"
#include "ErrorBox.h"
#include "StartupAhead.h"
#include "TApplication.h"
#include "UnListen.h"

#include <QGuiApplication>

void PrepareScreens()
{
    StartAheadOfScreens(QString::fromLatin1(ListeningTrack), QStringLiteral("UnHlavni"));
}

std::unique_ptr<TApplication> StartCourse(int& argc, char** argv)
{
    auto application = std::make_unique<TApplication>(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(CAPITOL_APP_ID));
    InstallCourseStyle();
    // Set before Initialize, so that the handler is already in place while that runs.
    Application->OnException = ShowErrorBox;
    Application->Initialize();
    return application;
}
