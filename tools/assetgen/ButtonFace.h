#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The bitmap face of a picture button, which carries the button's lettering.
namespace ButtonFace {

enum class Style {
    Blue, // light cyan at the upper left to dark blue at the lower right
    Teal, // teal at the left to blue at the right
};

// A shaded bar with a light bevel on its top and left edges and a dark
// shadow band on its bottom and right edges, lettered in script. Its
// lower-left pixel, the transparent colour key, has a colour found nowhere
// else in the face.
QImage paint(QSize size, const QString& text, Style style);

} // namespace ButtonFace
