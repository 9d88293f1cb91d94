#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtGui/qwindowdefs.h>

#include <functional>
#include <vector>

class QWidget;

// The rules by which the program's screens stand on the desktop, whatever the
// window manager does on its own:
// - a screen shown of the program's accord is restored if minimised, shown,
//   raised and activated;
// - where a screen goes away (closed, minimised, a dialog over it dismissed),
//   the keyboard goes to the topmost screen still shown, with its focus
//   control as it was. "Topmost" is the desktop's stacking where it tells it,
//   else the order in which the screens were last active;
// - for a short while after that hand-over, an activation of a screen lying
//   below the one handed to is the window manager's focus fallback (which
//   raises nothing) and is turned back; a learner's click or Alt+Tab raises
//   what it activates and is never turned back. The hold ends as soon as the
//   program shows a screen of its own accord;
// - minimising the main screen hides every other shown screen, minimised ones
//   too; restoring it shows them all again, none minimised, stacked as before;
// - coming back from another program through the main screen (the one the
//   taskbar and Alt+Tab offer) brings back above it the screens that lay above
//   it when the program was left, in their order, the one last active on top
//   with the keyboard; a click on the main screen while the program is active
//   still brings the main screen to the front;
// - closing the main screen ends the program, closing another hides it.
// The desktop's stacking and the clock are given, so the rules can be tried
// with any stacking and any time.
class ScreenStack : public QObject
{
public:
    // The windows of the desktop, the topmost first; empty where unknown.
    using Stacking = std::function<QList<WId>()>;
    // Milliseconds from any fixed start.
    using Clock = std::function<qint64()>;

    // How long after a hand-over a window manager's own activation of a
    // screen below is taken as its fallback.
    static constexpr qint64 HandoverHoldMs = 1000;

    // The title is the name every screen carries on the desktop.
    ScreenStack(QString title, Stacking stacking, Clock clock);
    ~ScreenStack() override;

    // The stack of the running program, for its screens and dialogs; null
    // where none is set.
    static ScreenStack* Current();
    static void SetCurrent(ScreenStack* stack);

    const QString& Title() const { return title; }

    // A screen of the program; the first one added is the main screen.
    void Add(QWidget* screen);
    QWidget* Main() const { return screens.empty() ? nullptr : screens.front(); }
    bool IsMain(const QWidget* screen) const { return screen == Main(); }

    // Shows the screen of the program's own accord.
    void Show(QWidget* screen);
    // The window system made the screen the active window.
    void Activated(QWidget* screen);
    // The program lost the keyboard to another program.
    void Deactivated();
    // The learner closed the screen: the main screen ends the program
    // (OnMainClosed), another is hidden and the keyboard handed over.
    void Closed(QWidget* screen);
    // The screen was minimised or restored.
    void StateChanged(QWidget* screen, bool minimized);
    // Hands the keyboard to the topmost screen that is shown and not
    // minimised, and holds it there against a fallback.
    void ActivateTopmost();

    std::function<void()> OnMainClosed;

private:
    std::vector<QWidget*> TopFirst() const;
    bool LiesAbove(const QWidget* upper, const QWidget* lower) const;
    void HandOver(QWidget* screen);
    void MainMinimized();
    void MainRestored();
    void BringBackAboveMain();

    QString title;
    Stacking stacking;
    Clock clock;
    std::vector<QWidget*> screens;
    // Every screen, the last active first.
    std::vector<QWidget*> activations;
    std::vector<QWidget*> hiddenWithMain;
    // While another program has the keyboard: the screens that lay above the
    // main screen when the program was left, the topmost first.
    bool away = false;
    std::vector<QPointer<QWidget>> aboveMainWhenLeft;
    // The screen the keyboard was last handed to, while the hold lasts.
    QPointer<QWidget> handedTo;
    qint64 handedAt = 0;
};
