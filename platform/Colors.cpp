/*
 * Translates stored colours and their layout names into values Qt can paint with. Names are looked
 * up first in a fixed table and then in one that grows by registration, shared by the whole
 * program.
 */
#include "Colors.h"

#include <QGuiApplication>
#include <QHash>
#include <QPalette>

#include <array>
#include <utility>

namespace {

QPalette::ColorRole SystemRole(TColor color)
{
    // The button face and any system colour not listed share the Button role.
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

QHash<QString, TColor>& RegisteredNames()
{
    // Created on first use, so it exists however early a name is registered.
    static QHash<QString, TColor> names;
    return names;
}

} // namespace

QColor ToQColor(TColor color)
{
    if (color & 0x80000000u)
        return QGuiApplication::palette().color(QPalette::Active, SystemRole(color));
    // Red is the lowest byte: 0xF8B921 gives red 0x21 (33), green 0xB9 (185) and blue 0xF8 (248).
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

bool ColorFromName(const QString& name, TColor& color)
{
    static const std::array<std::pair<const char*, TColor>, 9> names{{
        {"clBlack", clBlack},
        {"clNavy", clNavy},
        {"clWhite", clWhite},
        {"clWindow", clWindow},
        {"clWindowFrame", clWindowFrame},
        {"clWindowText", clWindowText},
        {"clBtnFace", clBtnFace},
        {"clBtnShadow", clBtnShadow},
        {"clBtnHighlight", clBtnHighlight},
    }};
    // The platform's names come first, so registering one of them again has no effect on lookups.
    for (const auto& [known, value] : names) {
        if (name == QLatin1String(known)) {
            color = value;
            return true;
        }
    }
    const auto registered = RegisteredNames().constFind(name);
    // An unknown name leaves the caller's colour untouched.
    if (registered == RegisteredNames().constEnd())
        return false;
    color = *registered;
    return true;
}

void RegisterColorName(const QString& name, TColor color)
{
    // Registering a name twice keeps the later colour.
    RegisteredNames().insert(name, color);
}
