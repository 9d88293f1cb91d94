/*
 * Turns stored colours into colours to paint with: a system colour is looked up in the
 * application's palette at each call, a fixed one is built from its red, green and blue.
 * TextColorOn compares two such results by ContrastRatio, which rests on Luminance.
 */
#include "ScreenColor.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

// A system colour not named here is shown as the palette's Button.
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

// The relative luminance of an sRGB colour.
double Luminance(const QColor& color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

} // namespace

QColor ToQColor(TColor color)
{
    if (IsSystemColor(color))
        return QGuiApplication::palette().color(QPalette::Active, SystemRole(color));
    const Rgb rgb = RgbOf(color);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QColor TextColorOn(TColor text, TColor ground)
{
    const QColor shown = ToQColor(text);
    // White palette text on a fixed white ground has a ratio of 1, so it turns black.
    if (!IsSystemColor(text) || IsSystemColor(ground) || ContrastRatio(shown, ToQColor(ground)) >= MinimumTextContrast)
        return shown;
    return ToQColor(clBlack);
}

double ContrastRatio(const QColor& one, const QColor& other)
{
    const double first = Luminance(one);
    const double second = Luminance(other);
    // The order of the colours does not matter, and 0.05 keeps the divisor above zero for black.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}
