#include "TApplication.h"
#include "DisplayPlatform.h"
#include "EOutOfMemory.h"
#include "FirstFrameHook.h"
#include "PlayerAccessible.h"
#include "TForm.h"
#include "WindowStacking.h"

#include <QAccessible>
#include <QIcon>

#include <algorithm>

TApplication* Application = nullptr;

namespace {

// Qt picks its platform as its application object starts, so the platform
// is asked for just before.
int& RequestingDisplayPlatform(int& argc)
{
    RequestDisplayPlatform();
    return argc;
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : title(TitleFromFileName(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString()))
    , qtFailures(title)
    , qt(RequestingDisplayPlatform(argc), argv)
{
    qtFailures.Started();
    ReportDisplayPlatformLimits(title);
    Application = this;
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    QAccessible::installFactory(PlayerAccessibleFactory);
}

TApplication::~TApplication()
{
    // Screens go in the reverse of their creation, before the Qt application.
    activations.clear();
    while (!forms.empty())
        forms.pop_back();
    Application = nullptr;
}

void TApplication::Initialize() { }

QString TApplication::TitleFromFileName(const QString& path)
{
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    name = name.left(name.indexOf(QLatin1Char('.')));
    return name.left(1) + name.mid(1).toLower();
}

void TApplication::AddForm(std::unique_ptr<TForm> form)
{
    forms.push_back(std::move(form));
    activations.push_back(forms.back().get());
    forms.back()->ConnectHandlers();
}

void TApplication::Start(TForm* form)
{
    Guard([form] { form->ThrowBuildFailure(); });
    form->RunCreateHandler();
}

void TApplication::Guard(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::bad_alloc&) {
        if (OnException)
            OnException(EOutOfMemory());
    } catch (const std::exception& error) {
        if (OnException)
            OnException(error);
    }
}

// Once the main window has drawn its first frame, the other screens' pictures
// are decoded on workers and the screens made ready for their first show, one
// per pass of the event loop, so that input waits for no more than one.
int TApplication::Run()
{
    TForm* main = MainForm();
    if (!main)
        return QApplication::exec();
    const FirstFrameHook afterFirstFrame(main, [this] {
        for (const auto& form : forms)
            TForm::DecodePicturesAhead(form->UnitName());
        PrepareFirstShows(1);
    });
    main->Show();
    return QApplication::exec();
}

void TApplication::PrepareFirstShows(size_t next)
{
    if (next >= forms.size())
        return;
    forms[next]->PrepareFirstShow();
    QMetaObject::invokeMethod(
        &qt, [this, next] { PrepareFirstShows(next + 1); }, Qt::QueuedConnection);
}

void TApplication::Terminate()
{
    QApplication::quit();
}

void TApplication::MainFormStateChanged(bool minimized)
{
    if (minimized) {
        // Top first, the minimised ones last: they were out of sight.
        std::vector<TForm*> screens = ScreensTopFirst();
        std::stable_partition(screens.begin(), screens.end(), [](const TForm* form) { return !form->isMinimized(); });
        for (TForm* form : screens) {
            if (form != MainForm() && form->isVisible()) {
                form->hide();
                hiddenWithMainForm.push_back(form);
            }
        }
        return;
    }
    if (hiddenWithMainForm.empty())
        return;
    // The lowest first, so that each one shown comes above the one before.
    for (auto form = hiddenWithMainForm.rbegin(); form != hiddenWithMainForm.rend(); ++form) {
        (*form)->setWindowState((*form)->windowState() & ~Qt::WindowMinimized);
        (*form)->show();
    }
    hiddenWithMainForm.front()->Show();
    hiddenWithMainForm.clear();
}

void TApplication::ScreenActivated(TForm* form)
{
    const auto place = std::find(activations.begin(), activations.end(), form);
    if (place != activations.end())
        std::rotate(activations.begin(), place, place + 1);
}

// The window manager's stacking where it tells it: a window that it activates
// on its own, as the one to go to when a screen goes away, is not raised.
std::vector<TForm*> TApplication::ScreensTopFirst() const
{
    std::vector<TForm*> screens = activations;
    const QList<WId> stacked = WindowsTopFirst();
    if (stacked.isEmpty())
        return screens;
    const auto place = [&stacked](const TForm* form) {
        const qsizetype index = form->internalWinId() ? stacked.indexOf(form->internalWinId()) : -1;
        return index < 0 ? stacked.size() : index;
    };
    std::stable_sort(screens.begin(), screens.end(),
                     [&place](const TForm* a, const TForm* b) { return place(a) < place(b); });
    return screens;
}

void TApplication::ActivateTopmostScreen()
{
    for (TForm* form : ScreensTopFirst()) {
        if (form->isVisible() && !form->isMinimized()) {
            form->Show();
            return;
        }
    }
}
