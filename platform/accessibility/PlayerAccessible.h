#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What assistive technology reads of the media player, which draws its
// buttons itself: a tool bar whose children are its shown buttons, each a
// push button with its name ("Play", "Pause", "Back to start") and enabled
// state, pressed by its action. Installed as a factory of Qt's accessibility.
QAccessibleInterface* PlayerAccessibleFactory(const QString& className, QObject* object);
