#include "DesktopWindows.h"

// A window system whose taskbar already shows the program once and whose
// stacking the program cannot read: nothing to add.
void LeaveOffTaskbar(QWidget*) { }

void SetWindowClass(QWidget*, const QString&) { }

QList<WId> WindowsTopFirst()
{
    return {};
}
