#include "TApplication.h"
#include "DesktopWindows.h"
#include "DisplayPlatform.h"
#include "FailureGuard.h"
#include "FirstFrameHook.h"
#include "GlyphCache.h"
#include "InstallAccessibility.h"
#include "ProgramFile.h"
#include "QtFailureWatch.h"
#include "ScreenStack.h"
#include "StartupAhead.h"
#include "TForm.h"
#include "TerminationRequest.h"

#include <algorithm>
#include <chrono>

TApplication* Application = nullptr;

namespace {

// Qt picks its platform as its application object starts, so the platform
// is asked for just before.
int& RequestingDisplayPlatform(int& argc)
{
    RequestDisplayPlatform();
    return argc;
}

qint64 MonotonicMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : title(TitleFromFileName(ProgramFilePath(argc, argv)))
    , qtFailures(std::make_unique<QtFailureWatch>(title))
    , qt(RequestingDisplayPlatform(argc), argv)
    , terminationRequest(std::make_unique<TerminationRequest>([this] { Terminate(); }))
    , screens(std::make_unique<ScreenStack>(title, WindowsTopFirst, MonotonicMilliseconds))
{
    qtFailures->Started();
    RequestGlyphCache();
    ReportDisplayPlatformLimits(title);
    Application = this;
    screens->OnMainClosed = [this] { Terminate(); };
    QObject::connect(&qt, &QGuiApplication::applicationStateChanged, screens.get(), [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            screens->Deactivated();
    });
    ScreenStack::SetCurrent(screens.get());
    SetFailureHandler([this](const std::exception& failure) {
        if (OnException)
            OnException(failure);
    });
    QApplication::setQuitOnLastWindowClosed(false);
    InstallAccessibility();
}

TApplication::~TApplication()
{
    // Screens go in the reverse of their creation, before the Qt application.
    while (!forms.empty())
        forms.pop_back();
    SetFailureHandler(nullptr);
    ScreenStack::SetCurrent(nullptr);
    Application = nullptr;
}

void TApplication::Initialize() { }

QString TApplication::TitleFromFileName(const QString& path)
{
    QString name = path.mid(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
    name = name.left(name.indexOf(QLatin1Char('.')));
    return name.left(1) + name.mid(1).toLower();
}

void TApplication::AddForm(std::unique_ptr<TForm> form)
{
    forms.push_back(std::move(form));
    screens->Add(forms.back().get());
}

void TApplication::Start(TForm* form)
{
    Guard([form] { form->ThrowBuildFailure(); });
    form->RunCreateHandler();
}

void TApplication::Guard(const std::function<void()>& work)
{
    ::Guard(work);
}

int TApplication::Run()
{
    // Asked to end while the screens were made (an error box's loop ran).
    if (ending)
        return 0;
    TForm* main = MainForm();
    if (!main)
        return QApplication::exec();
    const FirstFrameHook afterFirstFrame(main, [this] { ContinueAfterFirstFrame(forms); });
    main->Show();
    return QApplication::exec();
}

// Every event loop ends, an error box's too: before the main loop runs, while
// the screens are made, Qt does not hear quit().
void TApplication::Terminate()
{
    ending = true;
    QApplication::exit(0);
}
