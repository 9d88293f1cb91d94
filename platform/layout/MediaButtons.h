#pragma once

#include <QString>

#include <bitset>
#include <optional>

// The media player's buttons, in the fixed order they are drawn.
enum TMPBtnType { btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject };
constexpr int MPButtonCount = 9;
using TButtonSet = std::bitset<MPButtonCount>;

// The button a stored layout names ("btPlay"), if there is one of that name.
std::optional<TMPBtnType> ButtonFromName(const QString& name);
