#pragma once

#include <QList>
#include <QtGui/qwindowdefs.h>

// The top-level windows of every program on the desktop as the window manager
// stacks them, the topmost first. Empty where the window system does not say:
// then the program goes by the order in which its windows were active.
QList<WId> WindowsTopFirst();
