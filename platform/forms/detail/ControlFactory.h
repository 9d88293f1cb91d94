#pragma once

#include "FormLayout.h"

class QWidget;

// Makes the control of the layout's class on parent, placed and loaded with
// its properties.
QWidget* CreateControl(const ControlLayout& layout, QWidget* parent);
