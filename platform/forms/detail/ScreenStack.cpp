#include "ScreenStack.h"

#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

ScreenStack* current = nullptr;

// The screen's place in the stacking, the topmost 0; past the end where the
// window manager does not list it.
qsizetype StackingPlace(const QList<WId>& stacked, const QWidget* screen)
{
    const qsizetype index = screen->internalWinId() ? stacked.indexOf(screen->internalWinId()) : -1;
    return index < 0 ? stacked.size() : index;
}

void Restore(QWidget* screen)
{
    if (screen->isMinimized())
        screen->setWindowState(screen->windowState() & ~Qt::WindowMinimized);
}

} // namespace

ScreenStack::ScreenStack(QString title, Stacking stacking, Clock clock)
    : title(std::move(title))
    , stacking(std::move(stacking))
    , clock(std::move(clock))
{
}

ScreenStack::~ScreenStack()
{
    if (current == this)
        current = nullptr;
}

ScreenStack* ScreenStack::Current()
{
    return current;
}

void ScreenStack::SetCurrent(ScreenStack* stack)
{
    current = stack;
}

void ScreenStack::Add(QWidget* screen)
{
    screens.push_back(screen);
    activations.push_back(screen);
}

void ScreenStack::Show(QWidget* screen)
{
    handedTo = nullptr;
    Restore(screen);
    screen->show();
    screen->raise();
    screen->activateWindow();
}

void ScreenStack::Activated(QWidget* screen)
{
    if (std::exchange(away, false) && IsMain(screen) && !aboveMainWhenLeft.empty())
        QMetaObject::invokeMethod(
            this, [this] { BringBackAboveMain(); }, Qt::QueuedConnection);
    const auto place = std::find(activations.begin(), activations.end(), screen);
    if (place != activations.end())
        std::rotate(activations.begin(), place, place + 1);
    if (!handedTo || screen == handedTo)
        return;
    const bool fallback = clock() - handedAt < HandoverHoldMs && handedTo->isVisible() && !handedTo->isMinimized()
        && LiesAbove(handedTo, screen);
    if (!fallback) {
        handedTo = nullptr;
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, target = handedTo] {
            if (target)
                HandOver(target);
        },
        Qt::QueuedConnection);
}

// The window manager's stacking is read now: coming back, it has already
// raised the screen it activates.
void ScreenStack::Deactivated()
{
    away = true;
    aboveMainWhenLeft.clear();
    for (QWidget* screen : TopFirst()) {
        if (IsMain(screen))
            break;
        if (screen->isVisible() && !screen->isMinimized())
            aboveMainWhenLeft.emplace_back(screen);
    }
}

// The lowest first, so that each one raised comes above the one before; the
// one last active comes last, on top, with the keyboard.
void ScreenStack::BringBackAboveMain()
{
    std::vector<QWidget*> screens;
    for (auto screen = aboveMainWhenLeft.rbegin(); screen != aboveMainWhenLeft.rend(); ++screen) {
        if (*screen && (*screen)->isVisible() && !(*screen)->isMinimized())
            screens.push_back(*screen);
    }
    aboveMainWhenLeft.clear();
    if (screens.empty())
        return;
    const auto lastActive = std::find_first_of(activations.begin(), activations.end(), screens.begin(), screens.end());
    QWidget* top = lastActive != activations.end() ? *lastActive : screens.back();
    for (QWidget* screen : screens) {
        if (screen != top)
            screen->raise();
    }
    Show(top);
}

void ScreenStack::Closed(QWidget* screen)
{
    if (IsMain(screen)) {
        if (OnMainClosed)
            OnMainClosed();
        return;
    }
    screen->hide();
    ActivateTopmost();
}

void ScreenStack::StateChanged(QWidget* screen, bool minimized)
{
    if (IsMain(screen))
        minimized ? MainMinimized() : MainRestored();
    else if (minimized)
        ActivateTopmost();
}

void ScreenStack::ActivateTopmost()
{
    for (QWidget* screen : TopFirst()) {
        if (screen->isVisible() && !screen->isMinimized()) {
            HandOver(screen);
            handedAt = clock();
            return;
        }
    }
}

void ScreenStack::HandOver(QWidget* screen)
{
    Show(screen);
    handedTo = screen;
}

// Top first, the minimised ones last: they were out of sight.
void ScreenStack::MainMinimized()
{
    std::vector<QWidget*> shown = TopFirst();
    std::stable_partition(shown.begin(), shown.end(), [](const QWidget* screen) { return !screen->isMinimized(); });
    for (QWidget* screen : shown) {
        if (!IsMain(screen) && screen->isVisible()) {
            screen->hide();
            hiddenWithMain.push_back(screen);
        }
    }
}

// The lowest first, so that each one shown comes above the one before.
void ScreenStack::MainRestored()
{
    if (hiddenWithMain.empty())
        return;
    for (auto screen = hiddenWithMain.rbegin(); screen != hiddenWithMain.rend(); ++screen) {
        Restore(*screen);
        (*screen)->show();
    }
    Show(hiddenWithMain.front());
    hiddenWithMain.clear();
}

bool ScreenStack::LiesAbove(const QWidget* upper, const QWidget* lower) const
{
    const QList<WId> stacked = stacking();
    const qsizetype lowerPlace = StackingPlace(stacked, lower);
    return lowerPlace < stacked.size() && StackingPlace(stacked, upper) < lowerPlace;
}

// The window manager's stacking where it tells it: a window that it activates
// on its own, as the one to go to when a screen goes away, is not raised.
std::vector<QWidget*> ScreenStack::TopFirst() const
{
    std::vector<QWidget*> ordered = activations;
    const QList<WId> stacked = stacking();
    if (stacked.isEmpty())
        return ordered;
    std::stable_sort(ordered.begin(), ordered.end(), [&stacked](const QWidget* a, const QWidget* b) {
        return StackingPlace(stacked, a) < StackingPlace(stacked, b);
    });
    return ordered;
}
