#pragma once

#include <QString>

#include <cstdint>

// A colour as the class library stores it: 0x00BBGGRR for a fixed colour, or a
// system colour (high bit set, low byte its index) that follows the desktop.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clWindow = 0x80000005;
constexpr TColor clWindowFrame = 0x80000006;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clBtnShadow = 0x80000010;
constexpr TColor clBtnHighlight = 0x80000014;

constexpr bool IsSystemColor(TColor color)
{
    return (color & 0x80000000u) != 0;
}

// The red, green and blue of a fixed colour.
struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
};
constexpr Rgb RgbOf(TColor fixed)
{
    return {int(fixed & 0xFF), int((fixed >> 8) & 0xFF), int((fixed >> 16) & 0xFF)};
}

// A colour named in a stored layout: one of the platform's ("clNavy",
// "clBtnFace") or a registered one; false if unknown.
bool ColorFromName(const QString& name, TColor& color);

// Gives a colour a name that stored layouts can use beside the platform's own.
void RegisterColorName(const QString& name, TColor color);
