#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What assistive technology reads of a picture: an image with the name and
// the description of what it shows that PictureTexts gave it.
// Installed as a factory of Qt's accessibility.
QAccessibleInterface* PictureAccessibleFactory(const QString& className, QObject* object);
