#include "TestSupport.h"
#include "CourseStyle.h"
#include "ErrorBox.h"
#include "MediaDevice.h"
#include "MessageBox.h"
#include "TApplication.h"
#include "TForm.h"

QStringList& RecordedBoxes()
{
    static QStringList boxes;
    return boxes;
}

bool Activate(TForm* form)
{
    form->Show();
    return QTest::qWaitForWindowActive(form);
}

QString SourcePath(const QString& relative)
{
    return qEnvironmentVariable("CAPITOL_SOURCE_DIR") + QLatin1Char('/') + relative;
}

int RunCourseTest(int argc, char** argv, QObject* test)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    InstallCourseStyle();
    MediaDevice::SetAudioSink(QStringLiteral("fakesink"));
    Application->OnException = ShowErrorBox;
    SetMessageBoxRecorder([](const QString& caption, const QString& text) {
        RecordedBoxes().append(caption + QLatin1Char('|') + text);
    });
    return QTest::qExec(test, argc, argv);
}
