#pragma once

#include <QByteArray>
#include <QString>

// Which of Qt's platform plugins the program runs on. The screens keep their
// designed positions, their stacking and their taskbar entries only on X11: a
// Wayland compositor places and stacks every window itself and has no
// taskbar hints. So in a Wayland session that runs an X server beside it
// (Xwayland), the program asks for X11; in one without, it runs on Wayland
// all the same and says what it cannot do there.

// What the process's environment tells of its session.
struct DisplayEnvironment
{
    QByteArray platform;       // QT_QPA_PLATFORM: the user's own choice
    QByteArray x11Display;     // DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE

    static DisplayEnvironment OfProcess();
};

// The platform to ask Qt for: the user's own where one is set, X11 in a
// Wayland session with an X display, Wayland in one without; empty elsewhere,
// for Qt's own choice (where that finds no display, Qt's start fails as
// QtFailureWatch expects).
QByteArray DisplayPlatform(const DisplayEnvironment& environment);

// Asks Qt for the platform of this process's session. Call it before the Qt
// application object is made, which is when Qt picks its platform.
void RequestDisplayPlatform();

// Says once on the log what the program cannot do on the platform Qt has
// started, if it is one that keeps the window rules to itself.
void ReportDisplayPlatformLimits(const QString& title);
