#include "StaleFocusTracking.h"

#include <QGuiApplication>
#include <QWindow>

// The connection as Qt makes it, by the names of its signal and private slot.
void DropStaleFocusTracking(QWindow* window)
{
    if (!window || window == QGuiApplication::focusWindow())
        return;
    QObject::disconnect(window, SIGNAL(focusObjectChanged(QObject*)), qApp, SLOT(_q_updateFocusObject(QObject*)));
}
