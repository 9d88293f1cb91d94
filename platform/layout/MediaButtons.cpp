/*
 * Finds a button by its name's place in a table; the match is exact and case-sensitive, and an
 * unknown name gives nullopt.
 */
#include "MediaButtons.h"

#include <array>

std::optional<TMPBtnType> ButtonFromName(const QString& name)
{
    // The order must follow TMPBtnType: "btStop" is found at index 2, which casts to btStop.
    static constexpr std::array<const char*, MPButtonCount> names
        = {"btPlay", "btPause", "btStop", "btNext", "btPrev", "btStep", "btBack", "btRecord", "btEject"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (name == QLatin1String(names[i]))
            return TMPBtnType(i);
    }
    return std::nullopt;
}
