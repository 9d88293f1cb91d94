#include "ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <limits>

namespace {

// Where a span of the given length starts so that it lies inside the area's
// span, moved as little as it can be; at the area's start where it is longer.
int Inside(int start, int length, int areaStart, int areaLength)
{
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

// How far the point lies outside the rectangle, along both axes.
qint64 DistanceSquared(const QPoint& point, const QRect& rect)
{
    const qint64 dx = std::max({rect.left() - point.x(), 0, point.x() - rect.right()});
    const qint64 dy = std::max({rect.top() - point.y(), 0, point.y() - rect.bottom()});
    return dx * dx + dy * dy;
}

} // namespace

QList<Monitor> DesktopMonitors()
{
    QList<Monitor> monitors;
    for (const QScreen* screen : QGuiApplication::screens())
        monitors.append({screen->geometry(), screen->availableGeometry()});
    return monitors;
}

QPoint PlacedInside(const QRect& frame, const QList<Monitor>& monitors)
{
    const Monitor* nearest = nullptr;
    qint64 nearestDistance = std::numeric_limits<qint64>::max();
    for (const Monitor& monitor : monitors) {
        const qint64 distance = DistanceSquared(frame.center(), monitor.geometry);
        if (distance < nearestDistance) {
            nearest = &monitor;
            nearestDistance = distance;
        }
    }
    if (!nearest || nearest->workArea.isEmpty())
        return frame.topLeft();
    const QRect& area = nearest->workArea;
    return {Inside(frame.left(), frame.width(), area.left(), area.width()),
            Inside(frame.top(), frame.height(), area.top(), area.height())};
}

QMargins FrameOfShownScreens()
{
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && !window->frameMargins().isNull())
            return window->frameMargins();
    }
    return {};
}
