#include "TApplication.h"
#include "DisplayPlatform.h"
#include "EOutOfMemory.h"
#include "FirstFrameHook.h"
#include "FormAccessible.h"
#include "MemoAccessible.h"
#include "PictureAccessible.h"
#include "PlayerAccessible.h"
#include "QtFailureWatch.h"
#include "TForm.h"
#include "TerminationRequest.h"
#include "WindowStacking.h"

#include <QAccessible>
#include <QIcon>

#include <algorithm>

TApplication* Application = nullptr;

namespace {

// How long after the program hands the keyboard to a screen a window
// manager's own focus change is taken as its fallback, not the learner's.
constexpr int HandoverHoldMs = 1000;

// The screen's place in the stacking, the topmost 0; past the end where the
// window manager does not list it.
qsizetype StackingPlace(const QList<WId>& stacked, const TForm* form)
{
    const qsizetype index = form->internalWinId() ? stacked.indexOf(form->internalWinId()) : -1;
    return index < 0 ? stacked.size() : index;
}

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
    , qtFailures(std::make_unique<QtFailureWatch>(title))
    , qt(RequestingDisplayPlatform(argc), argv)
    , terminationRequest(std::make_unique<TerminationRequest>([this] { Terminate(); }))
{
    qtFailures->Started();
    ReportDisplayPlatformLimits(title);
    Application = this;
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    QAccessible::installFactory(FormAccessibleFactory);
    QAccessible::installFactory(PictureAccessibleFactory);
    QAccessible::installFactory(MemoAccessibleFactory);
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
    // Asked to end while the screens were made (an error box's loop ran).
    if (ending)
        return 0;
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
    ending = true;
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
    // A learner's click or Alt+Tab raises the window it activates; the
    // window manager's fallback does not, and is turned back.
    if (!handedTo || form == handedTo)
        return;
    const bool fallback
        = !handoverHeld.hasExpired() && handedTo->isVisible() && !handedTo->isMinimized() && LiesAbove(handedTo, form);
    if (!fallback) {
        EndHandover();
        return;
    }
    QMetaObject::invokeMethod(
        &qt,
        [this, target = handedTo] {
            if (target)
                HandOver(target);
        },
        Qt::QueuedConnection);
}

void TApplication::HandOver(TForm* form)
{
    form->Show();
    handedTo = form;
}

void TApplication::EndHandover()
{
    handedTo = nullptr;
}

bool TApplication::LiesAbove(const TForm* upper, const TForm* lower) const
{
    const QList<WId> stacked = WindowsTopFirst();
    const qsizetype lowerPlace = StackingPlace(stacked, lower);
    return lowerPlace < stacked.size() && StackingPlace(stacked, upper) < lowerPlace;
}

// The window manager's stacking where it tells it: a window that it activates
// on its own, as the one to go to when a screen goes away, is not raised.
std::vector<TForm*> TApplication::ScreensTopFirst() const
{
    std::vector<TForm*> screens = activations;
    const QList<WId> stacked = WindowsTopFirst();
    if (stacked.isEmpty())
        return screens;
    std::stable_sort(screens.begin(), screens.end(), [&stacked](const TForm* a, const TForm* b) {
        return StackingPlace(stacked, a) < StackingPlace(stacked, b);
    });
    return screens;
}

void TApplication::ActivateTopmostScreen()
{
    for (TForm* form : ScreensTopFirst()) {
        if (form->isVisible() && !form->isMinimized()) {
            HandOver(form);
            handoverHeld.setRemainingTime(HandoverHoldMs);
            return;
        }
    }
}
