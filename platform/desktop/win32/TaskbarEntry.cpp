#include "DesktopWindows.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// The screens' owner: a window of the program's own that is never shown. It
// goes before the platform does, once every window it owns has gone.
QWindow* HiddenOwner()
{
    static QWindow* owner = nullptr;
    if (!owner) {
        owner = new QWindow;
        owner->create();
        qAddPostRoutine([] {
            delete owner;
            owner = nullptr;
        });
    }
    return owner;
}

} // namespace

// Windows gives a taskbar button to every shown window that has no owner, and
// keeps an owned window above its owner. So each window kept off the taskbar
// is owned by the one hidden window: it has no button of its own and stacks
// freely with the main window and the others, as the desktop's class
// libraries have their forms owned by a hidden application window. A window
// owned already, as a dialog by its screen, stays as it is. Qt gives the
// native window its owner when it shows it.
void LeaveOffTaskbar(QWidget* window)
{
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    window->winId();
    QWindow* native = window->windowHandle();
    if (native && !native->transientParent())
        native->setTransientParent(HiddenOwner());
}

// The taskbar groups a program's windows by the program itself.
void SetWindowClass(QWidget*, const QString&) { }
