#include "PicturePrint.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>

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
    const qreal scale = std::min(area.width() / picture.width(), area.height() / picture.height());
    QRectF fitted(QPointF(), picture * scale);
    fitted.moveCenter(area.center());
    return fitted;
}

} // namespace

void PrintPicturePage(QPrinter* printer, const QString& path, const QString& jobName)
{
    QPicture picture;
    if (!picture.load(path) || picture.boundingRect().isEmpty())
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
    // A picture replays at the size it has at its own resolution, so the scale
    // that fits it is what the printer's resolution leaves of that.
    const QRectF sheet = picture.boundingRect();
    const QRectF fitted = FittedRect(sheet.size(), printable);
    const qreal replayX = qreal(printer->logicalDpiX()) / picture.logicalDpiX();
    const qreal replayY = qreal(printer->logicalDpiY()) / picture.logicalDpiY();
    painter.translate(fitted.topLeft());
    painter.scale(fitted.width() / sheet.width() / replayX, fitted.height() / sheet.height() / replayY);
    painter.translate(-sheet.left() * replayX, -sheet.top() * replayY);
    painter.drawPicture(0, 0, picture);
}
