#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs work once on the user-interface thread, in the pass of the event loop
// after a window's first paint, so that it follows that window's first frame.
class FirstFrameHook : public QObject
{
public:
    FirstFrameHook(QWidget* window, std::function<void()> work);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window;
    std::function<void()> work;
};
