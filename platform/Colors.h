#pragma once

#include <QColor>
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

// The on-screen colour of a stored colour, system colours taken from the
// application's palette.
QColor ToQColor(TColor color);

// A colour named in a stored layout: one of the platform's ("clNavy",
// "clBtnFace") or a registered one; false if unknown.
bool ColorFromName(const QString& name, TColor& color);

// Gives a colour a name that stored layouts can use beside the platform's own.
void RegisterColorName(const QString& name, TColor color);
