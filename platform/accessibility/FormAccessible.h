#pragma once

class QAccessibleInterface;
class TForm;

// What assistive technology reads of a screen: a window whose children are
// its controls, without the pictures that are decoration (a plain ground, a
// strip of colour), which would only be noise to a screen reader.
QAccessibleInterface* FormAccessibleOf(TForm* form);
