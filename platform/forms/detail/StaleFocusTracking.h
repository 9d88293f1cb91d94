#pragma once

class QWindow;

// Qt follows the focus object of the window that has the keyboard through one
// connection from that window to the application, made as the window is
// activated and undone as the keyboard moves to another window. A screen that
// is closed loses the keyboard without that step: Qt destroys its native
// window and forgets it as the focus window, so the connection stays, and
// every later activation of the screen adds one more. The heap then grows
// with every showing, and every change of focus in the screen is announced
// once per showing.
//
// Drops that connection of a window that does not have the keyboard, where
// it can only be left over; the window with the keyboard keeps its own.
void DropStaleFocusTracking(QWindow* window);
