#include "DesktopWindows.h"

#include <QGuiApplication>

#include <windows.h>

// Windows lists the top-level windows of the desktop in their stacking order,
// the topmost first.
QList<WId> WindowsTopFirst()
{
    QList<WId> windows;
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return windows;
    EnumWindows(
        [](HWND window, LPARAM list) {
            reinterpret_cast<QList<WId>*>(list)->append(WId(window));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}
