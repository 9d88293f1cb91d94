/*
 * Loads an SVG, starts a print job and renders the drawing once, into the rectangle FittedRect
 * derives from its view box. The failures it checks for leave through FailPrinting as exceptions.
 */
#include "SvgPrint.h"

#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>

#include <algorithm>
#include <stdexcept>

namespace {

[[noreturn]] void FailPrinting(const QString& problem)
{
    throw std::runtime_error(QStringLiteral("Printing failed: %1").arg(problem).toStdString());
}

// The largest rectangle of the picture's proportions that fits in area, centred in it.
QRectF FittedRect(const QSizeF& picture, const QRectF& area)
{
    // The smaller ratio wins: a 200 x 100 picture in a 1000 x 1000 area scales by min(5, 10) = 5
    // to 1000 x 500, with its top at 250.
    const qreal scale = std::min(area.width() / picture.width(), area.height() / picture.height());
    QRectF fitted(QPointF(), picture * scale);
    fitted.moveCenter(area.center());
    return fitted;
}

} // namespace

void PrintSvgPage(QPrinter* printer, const QString& path, const QString& jobName)
{
    QSvgRenderer picture(path);
    // An empty view box is refused as well, since FittedRect divides by its width and height.
    if (!picture.isValid() || picture.viewBoxF().isEmpty())
        FailPrinting(QStringLiteral("%1 is not a picture that can be printed").arg(path));
    printer->setDocName(jobName);
    QPainter painter;
    if (!painter.begin(printer)) {
        const QString file = printer->outputFileName();
        FailPrinting(file.isEmpty() ? QStringLiteral("the printer could not be started")
                                    : QStringLiteral("%1 could not be written").arg(file));
    }
    // The painter's origin is the top-left corner of the printable area.
    const QRectF printable(0, 0, printer->width(), printer->height());
    picture.render(&painter, FittedRect(picture.viewBoxF().size(), printable));
}
