#pragma once

#include "TFont.h"

#include <QRect>

class LayoutReader;
class QWidget;

// What a control inherits from its screen when its layout does not say.
struct ControlDefaults
{
    TFont Font;
    TColor Color;
};

// Makes the control a layout's "Class" names, places it and loads its own
// properties; null for an unknown class. Windowed controls take the keyboard
// and lie above pictures and labels.
QWidget* CreateControl(const QString& className, QWidget* parent, const QRect& bounds, LayoutReader& reader,
                       const ControlDefaults& defaults, bool* windowed);
