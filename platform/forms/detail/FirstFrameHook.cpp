#include "FirstFrameHook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

FirstFrameHook::FirstFrameHook(QWidget* window, std::function<void()> work)
    : window(window)
    , work(std::move(work))
{
    QCoreApplication::instance()->installEventFilter(this);
}

// The paint may reach any of the window's widgets: a window covered by an
// opaque control gets none of its own. A zero timer runs once the events
// posted by then, the rest of the paint and its flush among them, are done.
bool FirstFrameHook::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == window) {
        QCoreApplication::instance()->removeEventFilter(this);
        QTimer::singleShot(0, this, work);
    }
    return false;
}
