/*
 * Picks Qt's platform plugin from the environment and hands the choice to Qt through
 * QT_QPA_PLATFORM. The report goes by the plugin Qt is really running, so it belongs after Qt's
 * start.
 */
#include "DisplayPlatform.h"

#include <QGuiApplication>

DisplayEnvironment DisplayEnvironment::OfProcess()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE")};
}

QByteArray DisplayPlatform(const DisplayEnvironment& environment)
{
    if (!environment.platform.isEmpty())
        return environment.platform;
    // Either variable is enough to count as a Wayland session. With DISPLAY set to ":0" as well
    // the answer is xcb, and with DISPLAY empty it is wayland.
    const bool wayland = !environment.waylandDisplay.isEmpty() || environment.sessionType == "wayland";
    if (!wayland)
        return {};
    return environment.x11Display.isEmpty() ? QByteArrayLiteral("wayland") : QByteArrayLiteral("xcb");
}

void RequestDisplayPlatform()
{
    const QByteArray platform = DisplayPlatform(DisplayEnvironment::OfProcess());
    // An empty answer leaves the variable alone, since setting it would override Qt's own choice.
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

// Qt's Wayland plugins are "wayland" and its variants ("wayland-egl"...).
void ReportDisplayPlatformLimits(const QString& title)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    qWarning("%s runs on Wayland, where the compositor places and stacks the screens: they do not open at their "
             "designed positions, a screen already shown may not come to the front, and every screen has a taskbar "
             "entry of its own. On X11 (Xwayland, with DISPLAY set and QT_QPA_PLATFORM unset) it keeps them.",
             qPrintable(title));
}
