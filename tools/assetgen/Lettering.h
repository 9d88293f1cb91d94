#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

// A line of lettering as outlines, so that it can be fitted into a picture
// exactly and painted with any brush, pen or shadow.
class Lettering
{
public:
    Lettering(const QString& text, const QFont& font);

    // The lettering scaled so that its letters, from the top of capitals and
    // ascenders to the foot of descenders, take `fill` of the box's height,
    // then shrunk where needed so that all of it lies inside the box, and
    // placed there: centred across, or against the box's left or right edge.
    QPainterPath fittedInto(const QRectF& box, qreal fill, Qt::Alignment across = Qt::AlignHCenter) const;

    // The calligraphic script of the course, checked to be installed.
    static QFont scriptFont();

private:
    QPainterPath outline;
    QRectF letterBand;
};
