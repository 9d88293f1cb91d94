#include "ButtonFace.h"
#include "CourseColors.h"
#include "Lettering.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSet>

#include <stdexcept>

namespace {

// A gradient whose lines of equal colour run parallel to the bar's
// lower-left to upper-right diagonal, from `from` in the upper-left corner
// to `to` in the lower-right corner, whatever the bar's proportions.
QLinearGradient diagonalShading(QSizeF size)
{
    const qreal w = size.width();
    const qreal h = size.height();
    const QPointF end = QPointF(h, w) * (2 * w * h / (w * w + h * h));
    QLinearGradient shading(QPointF(0, 0), end);
    shading.setColorAt(0, QColor(41, 230, 255));
    shading.setColorAt(0.45, QColor(33, 172, 240));
    shading.setColorAt(1, QColor(15, 81, 147));
    return shading;
}

QLinearGradient acrossShading(QSizeF size)
{
    QLinearGradient shading(QPointF(0, 0), QPointF(size.width(), 0));
    shading.setColorAt(0, QColor(22, 244, 232));
    shading.setColorAt(1, QColor(18, 112, 201));
    return shading;
}

void paintBar(QImage& face, ButtonFace::Style style)
{
    const QRect bar = face.rect();
    const bool blue = style == ButtonFace::Style::Blue;
    QPainter painter(&face);
    painter.fillRect(bar, blue ? diagonalShading(bar.size()) : acrossShading(bar.size()));

    // Bevel above and left, then the shadow band below and right.
    painter.setPen(blue ? QColor(150, 238, 255) : QColor(150, 255, 248));
    painter.drawLine(bar.topLeft(), bar.topRight());
    painter.drawLine(bar.topLeft(), bar.bottomLeft());
    const QColor nearBlack(14, 16, 26);
    painter.fillRect(QRect(0, bar.bottom() - 2, bar.width(), 2), nearBlack);
    painter.fillRect(QRect(bar.right() - 2, 0, 2, bar.height()), nearBlack);
    painter.setPen(QColor(6, 28, 104));
    painter.drawLine(bar.bottomLeft(), bar.bottomRight());
    painter.drawLine(bar.topRight(), bar.bottomRight());
}

void paintLettering(QImage& face, const QString& text, const QColor& ink)
{
    // The lettering keeps clear of the bevel and of the shadow band, and of
    // the last column and row, which the button's edges cut off.
    const qreal stroke = 0.7;
    const QRectF box = QRectF(face.rect()).adjusted(3, 1.5, -5, -4.5);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ink);
    painter.drawPath(Lettering(text, Lettering::scriptFont()).fittedInto(box, 0.92));
}

// Nudges the lower-left pixel until no other pixel has its colour.
void makeColourKeyUnique(QImage& face)
{
    const QPoint corner(0, face.height() - 1);
    QSet<QRgb> others;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (QPoint(x, y) != corner)
                others.insert(face.pixel(x, y));
    const QColor key = face.pixelColor(corner);
    for (int step = 0; step < 256; ++step) {
        for (const int blue : {key.blue() + step, key.blue() - step}) {
            const QRgb candidate = qRgb(key.red(), key.green(), blue);
            if (blue >= 0 && blue <= 255 && !others.contains(candidate)) {
                face.setPixel(corner, candidate);
                return;
            }
        }
    }
    throw std::runtime_error("no free colour for the transparent key of a face");
}

} // namespace

namespace ButtonFace {

QImage paint(QSize size, const QString& text, Style style)
{
    QImage face(size, QImage::Format_RGB32);
    paintBar(face, style);
    paintLettering(face, text, style == Style::Blue ? CourseColors::blueFaceInk : CourseColors::tealFaceInk);
    makeColourKeyUnique(face);
    return face;
}

} // namespace ButtonFace
