#pragma once

class QWidget;

// Keeps a window off the desktop's taskbar where the window system lets a
// program say so, so that the program shows one taskbar entry: its main
// window's. Call it before the window is first shown.
void LeaveOffTaskbar(QWidget* window);
