/*
 * Turns colour names into values: the fixed table is searched first, then a program-wide hash that
 * RegisterColorName fills. A built-in name therefore wins over a registered one of the same
 * spelling.
 */
#include "Colors.h"

#include <QHash>

#include <array>
#include <utility>

namespace {

QHash<QString, TColor>& RegisteredNames()
{
    // Built at the first call, so a name can be registered even while other globals are still
    // being constructed.
    static QHash<QString, TColor> names;
    return names;
}

} // namespace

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
    for (const auto& [known, value] : names) {
        if (name == QLatin1String(known)) {
            color = value;
            return true;
        }
    }
    // For an unknown name, color keeps the value the caller gave it.
    const auto registered = RegisteredNames().constFind(name);
    if (registered == RegisteredNames().constEnd())
        return false;
    color = *registered;
    return true;
}

void RegisterColorName(const QString& name, TColor color)
{
    RegisteredNames().insert(name, color);
}
