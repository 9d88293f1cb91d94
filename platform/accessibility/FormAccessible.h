#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What assistive technology reads of a screen: a window whose children are
// its controls, without the pictures that are decoration (a plain ground, a
// strip of colour), which would only be noise to a screen reader.
// Installed as a factory of Qt's accessibility.
QAccessibleInterface* FormAccessibleFactory(const QString& className, QObject* object);
