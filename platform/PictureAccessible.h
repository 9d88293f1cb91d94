#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What assistive technology reads of a picture that carries meaning: an image
// with its name and the description of what it shows (PictureTexts).
// Installed as a factory of Qt's accessibility.
QAccessibleInterface* PictureAccessibleFactory(const QString& className, QObject* object);
