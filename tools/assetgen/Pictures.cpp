/*
 * Paints pictures in memory and returns them by value: lettering, plates and gradients as 32-bit
 * images, SVG drawings as pixels or as a recorded picture. Each image starts as a filled ground
 * and is painted over in layers, so later steps cover earlier ones. Text goes through Lettering,
 * fitted into a box that leaves room for strokes, frame or shadow. An unreadable drawing, a
 * missing typeface or text without ink ends the call with std::runtime_error.
 */
#include "Pictures.h"
#include "CourseColors.h"
#include "Lettering.h"
#include "OutlineRecorder.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// The size a drawing gives itself; throws when it cannot be read or has none.
QSize svgSize(const QSvgRenderer& renderer, const QString& fileName)
{
    if (!renderer.isValid())
        throw std::runtime_error(fileName.toStdString() + ": not a readable SVG drawing");
    const QSize size = renderer.defaultSize();
    // A size with either side zero or less counts as empty, so 200 x 0 is refused as well.
    if (size.isEmpty())
        throw std::runtime_error(fileName.toStdString() + ": the drawing has no width and height");
    return size;
}

QImage blankPicture(QSize size, const QColor& ground)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    return image;
}

// One pass of a running-sum box filter over `count` values `stride` apart.
void boxBlurLine(uchar* values, int count, int stride, int radius)
{
    // The copy keeps the unblurred values while results overwrite them, and repeats the end values
    // `radius` times on each side to fill the window there. With radius 1, the values 0, 0, 255
    // become 0, 0, 0, 255, 255 and average to 0, 85, 170. `count` must be at least 1 for the
    // clamp's range to hold.
    std::vector<int> source(size_t(count) + 2 * size_t(radius));
    for (int i = 0; i < int(source.size()); ++i)
        source[size_t(i)] = values[std::clamp(i - radius, 0, count - 1) * stride];
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = 0; i < window - 1; ++i)
        sum += source[size_t(i)];
    for (int i = 0; i < count; ++i) {
        sum += source[size_t(i + window - 1)];
        values[i * stride] = uchar(sum / window);
        sum -= source[size_t(i)];
    }
}

// Three box passes each way come close to a Gaussian blur.
void blurMask(QImage& mask, int radius)
{
    // Neighbours in a column lie this many bytes apart, which can exceed the width because QImage
    // pads its rows to 4 bytes.
    const int stride = int(mask.bytesPerLine());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < mask.height(); ++y)
            boxBlurLine(mask.scanLine(y), mask.width(), 1, radius);
        for (int x = 0; x < mask.width(); ++x)
            boxBlurLine(mask.bits() + x, mask.height(), stride, radius);
    }
}

// The lettering's soft shadow, cast down and to the right.
void paintSoftShadow(QImage& image, const QPainterPath& lettering, qreal offset)
{
    QImage mask(image.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        // The scope ends this painter before the blur writes to the mask's bytes directly.
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(lettering.translated(offset, offset), Qt::black);
    }
    // An offset of 5 gives radius 3; a radius of 0 would blur nothing.
    blurMask(mask, std::max(1, int(offset * 0.6)));

    QImage shadow(image.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(CourseColors::titleShadow);
    QPainter shading(&shadow);
    // Scales the shadow colour by the mask's alpha.
    shading.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    shading.drawImage(0, 0, mask);
    shading.end();

    QPainter painter(&image);
    painter.setOpacity(0.8);
    painter.drawImage(0, 0, shadow);
}

} // namespace

namespace Pictures {

QImage plainField(QSize size)
{
    return blankPicture(size, CourseColors::panelBlue);
}

QImage skyGradient(QSize size)
{
    // The first rows are the plain blue, so the picture meets the blue band
    // above it without a seam and its top row decodes to exactly that blue.
    const int plainRows = 16;
    // The stops spread from row 16 to the last: at a height of 417, turquoise falls on row 160 and
    // light green on row 288.
    QLinearGradient shading(0, plainRows, 0, size.height() - 1);
    shading.setColorAt(0, CourseColors::panelBlue);
    shading.setColorAt(0.36, QColor(40, 216, 212));  // turquoise
    shading.setColorAt(0.68, QColor(150, 236, 128)); // light green
    shading.setColorAt(1, QColor(222, 255, 28));     // lime yellow
    QImage image = plainField(size);
    QPainter painter(&image);
    painter.fillRect(QRect(0, plainRows, size.width(), size.height() - plainRows), shading);
    return image;
}

QImage titlePicture(QSize size, const QString& text)
{
    QImage image = plainField(size);
    const qreal height = size.height();
    const qreal shadowOffset = std::max(2.0, height / 24);
    const qreal stroke = height / 60;
    const qreal margin = 2 + stroke;
    // The right and lower sides give up 1.6 offsets more, for the shadow's shift and one blur
    // radius: at a height of 120 the offset is 5 and the box runs from 4 to 108 down the picture.
    const QRectF box = QRectF(QPointF(0, 0), size)
                           .adjusted(margin, margin, -margin - shadowOffset * 1.6, -margin - shadowOffset * 1.6);
    const QPainterPath lettering = Lettering(text, Lettering::scriptFont()).fittedInto(box, 0.9);
    // Comes before the painter below, as only one painter may be active on an image.
    paintSoftShadow(image, lettering, shadowOffset);

    const QRectF ink = lettering.boundingRect();
    QLinearGradient shading(ink.left(), 0, ink.right(), 0);
    shading.setColorAt(0, CourseColors::titleLeft);
    shading.setColorAt(1, CourseColors::titleRight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(shading, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(shading);
    painter.drawPath(lettering);
    return image;
}

QImage creditPlate(QSize size, const QString& text)
{
    QImage image = blankPicture(size, Qt::black);
    QPainter painter(&image);
    const QRect whole(QPoint(0, 0), size);
    painter.fillRect(whole.adjusted(2, 2, -2, -2), QColor(16, 86, 200));
    painter.fillRect(whole.adjusted(6, 6, -6, -6), Qt::black);
    const QRect plate = whole.adjusted(8, 8, -8, -8);
    painter.fillRect(plate, CourseColors::limeYellow);

    // A wide dark pen under a thin light one leaves a fine dark outline.
    const qreal outline = 2.0;
    // Frame and insets take 15 pixels from each side and 13 from top and bottom, so only a size
    // above 30 x 26 leaves room for letters.
    const QRectF box = QRectF(plate).adjusted(5 + outline, 3 + outline, -5 - outline, -3 - outline);
    const QPainterPath lettering = Lettering(text, Lettering::scriptFont()).fittedInto(box, 0.85);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(lettering, QPen(CourseColors::navy, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The fill covers the inner half of the 2-pixel stroke and this pen 0.25 of the outer half, so
    // about 0.75 pixel of navy shows.
    painter.setPen(QPen(CourseColors::panelBlue, 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(CourseColors::panelBlue);
    painter.drawPath(lettering);
    return image;
}

QImage numberColumn(QSize size, const QList<int>& middles)
{
    QImage image = plainField(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(CourseColors::navy, 0.6));
    painter.setBrush(CourseColors::navy);
    // Digits of 14 px centred in a row of 28 px that holds the brackets too.
    const qreal digitHeight = 14;
    const qreal rowHeight = 28;
    const qreal rightEdge = size.width() - 6;
    for (int i = 0; i < middles.size(); ++i) {
        // A middle of 40 gives a row from 26 to 54. Text without small letters is measured by
        // capital height, so a fill of 0.5 makes that 14 pixels unless the number must shrink to
        // fit.
        const QRectF row(0, middles[i] - rowHeight / 2, rightEdge, rowHeight);
        painter.drawPath(Lettering(QStringLiteral("%1)").arg(i + 1), Lettering::scriptFont())
                             .fittedInto(row, digitHeight / rowHeight, Qt::AlignRight));
    }
    return image;
}

QImage renderedSvg(const QString& fileName)
{
    QSvgRenderer renderer(fileName);
    QImage image = blankPicture(svgSize(renderer, fileName), Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), image.size()));
    return image;
}

QPicture recordedSvg(const QString& fileName)
{
    QSvgRenderer renderer(fileName);
    OutlineRecorder recorder(svgSize(renderer, fileName));
    QPainter painter(&recorder);
    renderer.render(&painter, QRectF(QPointF(0, 0), recorder.Picture().boundingRect().size()));
    // Ending this painter also ends the engine's own painter on the QPicture, which completes the
    // recording before it is returned.
    painter.end();
    return recorder.Picture();
}

} // namespace Pictures
