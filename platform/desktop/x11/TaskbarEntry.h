#pragma once

class QString;
class QWidget;

// The program's taskbar entry, where the window system lets a program say
// what it is: one entry, its main window's, grouped and named by the
// application's name. Each call is for a window about to be mapped, and
// holds for the native window it finds; call it at every show, because a
// window closed by the learner is made anew when it is shown again.

// Keeps the window off the desktop's taskbar.
void LeaveOffTaskbar(QWidget* window);
// Gives the window the application's name as its window class, by which
// docks and taskbars group windows and find the launcher.
void SetWindowClass(QWidget* window, const QString& name);
