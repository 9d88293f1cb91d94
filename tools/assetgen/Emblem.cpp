#include "Emblem.h"
#include "CourseColors.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int side = 32;

// Sixteen colours: the course's blues and limes, with light and dark steps
// that the antialiased edges fall on.
QList<QRgb> colourTable()
{
    return {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(15, 81, 147),   qRgb(24, 133, 198),
        qRgb(33, 185, 248),  qRgb(41, 230, 255),  qRgb(140, 220, 252), qRgb(200, 238, 254),
        qRgb(255, 255, 255), qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(64, 64, 64),
        qRgb(213, 255, 17),  qRgb(150, 200, 40),  qRgb(128, 128, 0),   qRgb(255, 252, 0),
    };
}

void paintDome(QPainter& painter)
{
    const QColor white(255, 255, 255);
    painter.setPen(Qt::NoPen);
    painter.setBrush(white);
    painter.drawRect(QRectF(15, 3, 2, 4));     // mast
    painter.drawRect(QRectF(14, 6.5, 4, 2.5)); // lantern
    QPainterPath dome;
    dome.moveTo(8.5, 16);
    dome.arcTo(QRectF(8.5, 8.5, 15, 15), 180, -180);
    dome.closeSubpath();
    painter.drawPath(dome);
    painter.drawRect(QRectF(7.5, 16, 17, 2)); // drum cornice
    painter.drawRect(QRectF(4, 19, 24, 2));   // pediment of the wings
    painter.drawRect(QRectF(3, 25, 26, 2));   // steps
    painter.setBrush(CourseColors::navy);
    painter.drawRect(QRectF(4, 21, 24, 4)); // the portico's shade
    painter.setBrush(white);
    for (int x = 5; x < 27; x += 4) // and its columns
        painter.drawRect(QRectF(x, 21, 2, 4));
}

// The emblem drawn at size x size pixels; the drawing is designed on a grid
// of 32 and scaled, so every size shows the same picture.
QImage drawing(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(CourseColors::panelBlue);
    QPainter painter(&image);
    painter.scale(qreal(size) / side, qreal(size) / side);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 27, side, 5), CourseColors::blueFaceInk);
    paintDome(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QRectF& edge :
         {QRectF(0, 0, side, 1), QRectF(0, side - 1, side, 1), QRectF(0, 0, 1, side), QRectF(side - 1, 0, 1, side)})
        painter.fillRect(edge, CourseColors::navy);
    return image;
}

int nearestIndex(const QList<QRgb>& table, QRgb colour)
{
    const auto distance = [colour](QRgb entry) {
        const int r = qRed(entry) - qRed(colour);
        const int g = qGreen(entry) - qGreen(colour);
        const int b = qBlue(entry) - qBlue(colour);
        return r * r + g * g + b * b;
    };
    return int(std::min_element(table.begin(), table.end(), [&](QRgb a, QRgb b) { return distance(a) < distance(b); })
               - table.begin());
}

} // namespace

namespace Emblem {

QImage paint()
{
    const QImage picture = drawing(side);
    const QList<QRgb> table = colourTable();
    QImage indexed(side, side, QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            indexed.setPixel(x, y, uint(nearestIndex(table, picture.pixel(x, y))));
    return indexed;
}

QImage picture(int size)
{
    return drawing(size);
}

} // namespace Emblem
