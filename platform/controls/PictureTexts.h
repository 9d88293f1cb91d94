#pragma once

#include <QString>

class QWidget;

// What assistive technology reads of a picture that carries meaning: a short
// name and a description of what it shows. A picture with none is
// decoration, which assistive technology is not given.
struct PictureText
{
    QString name;
    QString description;
};

// Gives a picture, by its name as stored layouts give it ("photo-white-house.jpg"),
// its texts on every screen that shows it.
void RegisterPictureText(const QString& picture, const PictureText& text);

// Names and describes a picture control by the texts registered for its picture.
void DescribePicture(QWidget* image, const QString& picture);

// Whether a picture control has no texts and is decoration.
bool IsDecoration(const QWidget* image);
