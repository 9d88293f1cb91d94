#pragma once

#include <QList>
#include <QtGui/qwindowdefs.h>

class QString;
class QWidget;

// What the program asks of the desktop for its windows, beyond what Qt does:
// one taskbar entry, its main window's, grouped and named by the application's
// name, and the stacking order of the windows. One backend per window system
// is built (X11's; a null one where the system already behaves as the screens
// expect, or tells nothing), and each call does nothing on a platform of Qt's
// that is not the backend's, as offscreen.
//
// The taskbar calls are for a window about to be mapped, and hold for the
// native window they find; call them at every show, because a window closed
// by the learner is made anew when it is shown again.

// Keeps the window off the desktop's taskbar.
void LeaveOffTaskbar(QWidget* window);
// Gives the window the application's name as its window class, by which
// docks and taskbars group windows and find the launcher.
void SetWindowClass(QWidget* window, const QString& name);

// The top-level windows of every program on the desktop as the window manager
// stacks them, the topmost first. Empty where the window system does not say:
// then the program goes by the order in which its windows were active.
QList<WId> WindowsTopFirst();
