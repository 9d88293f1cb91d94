#pragma once

#include <QList>
#include <QMargins>
#include <QRect>

class QWidget;

// Where a screen opens on the desktop. Each screen has a designed place; one
// that would reach outside the work area (the monitor less the taskbars and
// panels) of the monitor it opens on is moved the least distance that brings
// it inside, never resized. A screen that fits stays at its designed place,
// and a screen once shown keeps the place it was last left at.

struct Monitor
{
    QRect geometry;
    QRect workArea;
};

// The monitors of the desktop, as the window system tells them.
QList<Monitor> DesktopMonitors();

// Where the frame's top-left corner goes: inside the work area of the monitor
// holding the frame's centre (else the nearest), as little moved as can be;
// where the frame is larger than the work area, at its top or left edge, so
// that its title bar and close box are within reach as far as they can be.
QPoint PlacedInside(const QRect& frame, const QList<Monitor>& monitors);

// The frame that the window manager puts around a screen, as it put it
// around a shown screen of the program (every screen has the same
// decorations); nothing where no screen has been framed yet.
QMargins FrameOfShownScreens();

// The frame the screens were designed with.
constexpr QMargins DesignedFrame(4, 30, 4, 4);
