#include "ScreenColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QPalette::ColorRole SystemRole(TColor color)
{
    switch (color) {
    case clWindow:
        return QPalette::Base;
    case clWindowFrame:
    case clWindowText:
        return QPalette::WindowText;
    case clBtnShadow:
        return QPalette::Dark;
    case clBtnHighlight:
        return QPalette::Light;
    default:
        return QPalette::Button;
    }
}

} // namespace

QColor ToQColor(TColor color)
{
    if (IsSystemColor(color))
        return QGuiApplication::palette().color(QPalette::Active, SystemRole(color));
    const Rgb rgb = RgbOf(color);
    return QColor(rgb.red, rgb.green, rgb.blue);
}
