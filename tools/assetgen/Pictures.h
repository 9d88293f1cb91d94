#pragma once

#include <QImage>
#include <QList>
#include <QPicture>
#include <QSize>
#include <QString>

// The pictures of the screens, drawn at their stored sizes in 24-bit colour.
namespace Pictures {

// A plain field of the sky-blue ground.
QImage plainField(QSize size);

// The ground of the title screen: sky blue at the top, through turquoise and
// light green, to lime yellow at the bottom; each row is one colour.
QImage skyGradient(QSize size);

// A heading in shaded script with a soft shadow on the sky-blue ground.
QImage titlePicture(QSize size, const QString& text);

// One line of outlined sky-blue script on a lime plate in a double frame.
QImage creditPlate(QSize size, const QString& text);

// The numbers "1)", "2)", ... right-aligned in dark-blue script, the middle
// of number n at row middles[n - 1].
QImage numberColumn(QSize size, const QList<int>& middles);

// An SVG drawing at its own size on a white ground.
QImage renderedSvg(const QString& fileName);

// An SVG drawing recorded at its own size, its text as outlines, for
// printing from its vectors.
QPicture recordedSvg(const QString& fileName);

} // namespace Pictures
