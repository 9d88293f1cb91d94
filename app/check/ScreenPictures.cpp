/*
 * Grabs each screen of the application as an image, paints the report's marks on it, and saves
 * those with problems as well as one sheet of them all. WritePictures drives the work: Picture
 * makes a marked image, FileName and Save store it, and ContactSheet scales down the same images,
 * which therefore stay in memory until the end. Marks find their screen by pointer, so the report
 * must refer to the very forms that Application still holds. A failed write raises an exception
 * and leaves the files already written in place.
 */
#include "ScreenPictures.h"
#include "ContentCheck.h"
#include "TApplication.h"
#include "TForm.h"

#include <QDir>
#include <QPainter>

#include <stdexcept>

namespace {

const QColor CutOffLine = QColor::fromRgb(CutOffLineRgb);
// Not quite pure red, so that a frame or an underline never has the exact colour of the cut-off
// line.
const QColor Frame(255, 32, 32);
const QColor LabelGround(160, 0, 0);
const QColor HiddenText(255, 0, 0, 56);
constexpr int FrameWidth = 3;
// Each screen on the sheet fits in a cell of the shape of the largest screens.
constexpr int ThumbnailWidth = 320;
constexpr int ThumbnailHeight = 219;
constexpr int SheetColumns = 4;
constexpr int CaptionHeight = 22;
constexpr int Gap = 12;

void DrawLabel(QPainter& painter, const QRect& area, const QString& text, bool below)
{
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    const QRect size = painter.fontMetrics().boundingRect(text).adjusted(-4, -2, 4, 2);
    QRect label(QPoint(area.right() - size.width(), 0), size.size());
    // Above the area by default: with a top of 40 and a label 20 high, the label starts at 40 - 20
    // - 3 = 17. With a top of 10 it would start at -13, outside the picture, so it moves inside
    // the area, to 13.
    label.moveTop(below ? area.top() + FrameWidth : area.top() - size.height() - FrameWidth);
    if (label.top() < 0)
        label.moveTop(area.top() + FrameWidth);
    label.moveLeft(std::max(0, label.left()));
    painter.fillRect(label, LabelGround);
    painter.setPen(Qt::white);
    painter.drawText(label, Qt::AlignCenter, text);
}

void DrawMark(QPainter& painter, const Mark& mark)
{
    painter.setPen(QPen(Frame, FrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // drawRect puts its right and bottom lines one pixel past the rectangle's last pixel, hence
    // the 1 taken off there. A box from 100 to 199 gets lines centred on 97 and 202, both 3 pixels
    // out, so the pen does not cover the box.
    painter.drawRect(mark.area.adjusted(-FrameWidth, -FrameWidth, FrameWidth - 1, FrameWidth - 1));
    for (const QRect& character : mark.characters) {
        painter.fillRect(character, HiddenText);
        painter.fillRect(QRect(character.left(), character.bottom() - 1, character.width(), 2), Frame);
    }
    if (mark.cutAt < 0) {
        DrawLabel(painter, mark.area, mark.label, false);
        return;
    }
    // QRect's bottom() is the last row inside, so 1 is added: for an area of rows 10 to 109 cut at
    // 90, the height is 109 + 1 - 90 = 20.
    const QRect hidden(mark.area.left(), mark.cutAt, mark.area.width(), mark.area.bottom() + 1 - mark.cutAt);
    painter.fillRect(hidden, HiddenText);
    painter.fillRect(QRect(mark.area.left(), mark.cutAt, mark.area.width(), 2), CutOffLine);
    // The label needs only the right edge and the top of this flat rectangle; starting 2 below the
    // cut keeps it clear of the line.
    DrawLabel(painter, QRect(mark.area.left(), mark.cutAt + 2, mark.area.width(), 0), mark.label, true);
}

QImage Picture(TForm* screen, const ContentReport& report)
{
    screen->Show();
    QImage picture = screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // With a ratio of 1 the painter's units are the image's pixels, and ContactSheet measures in
    // the same ones.
    picture.setDevicePixelRatio(1);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Several files can share one screen, so the search goes on after the first match.
    for (const FileReport& file : report.files) {
        if (file.screen == screen) {
            for (const Mark& mark : file.marks)
                DrawMark(painter, mark);
        }
    }
    return picture;
}

QString FileName(const TForm* screen)
{
    // A slash in the title would be taken for a folder in the path.
    return screen->windowTitle().replace(QLatin1Char('/'), QLatin1Char('-')) + QLatin1String(".png");
}

void Save(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG"))
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
}

QImage ContactSheet(const std::vector<std::pair<const TForm*, QImage>>& screens, const ContentReport& report)
{
    const int cellHeight = ThumbnailHeight;
    // Rounds up, so a last row that is partly filled still gets its space: 9 screens give (9 + 3)
    // / 4 = 3 rows.
    const int rows = int(screens.size() + SheetColumns - 1) / SheetColumns;
    QImage sheet(Gap + SheetColumns * (ThumbnailWidth + Gap), Gap + rows * (cellHeight + CaptionHeight + Gap),
                 QImage::Format_RGB32);
    sheet.fill(QColor(64, 64, 64));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    for (size_t i = 0; i < screens.size(); ++i) {
        const auto& [screen, picture] = screens[i];
        const QPoint cell(Gap + int(i % SheetColumns) * (ThumbnailWidth + Gap),
                          Gap + int(i / SheetColumns) * (cellHeight + CaptionHeight + Gap));
        const QImage thumbnail
            = picture.scaled(ThumbnailWidth, ThumbnailHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // A picture narrower than the cell's shape is centred: 640 by 480 becomes 292 by 219 and
        // moves (320 - 292) / 2 = 14 to the right.
        const QPoint corner = cell + QPoint((ThumbnailWidth - thumbnail.width()) / 2, 0);
        painter.drawImage(corner, thumbnail);
        const bool problem = report.HasProblem(screen);
        if (problem) {
            painter.setPen(QPen(Frame, FrameWidth));
            painter.drawRect(QRect(corner, thumbnail.size()).adjusted(-1, -1, 0, 0));
        }
        painter.setPen(problem ? QColor(255, 160, 160) : Qt::white);
        painter.drawText(QRect(cell.x(), cell.y() + cellHeight, ThumbnailWidth, CaptionHeight), Qt::AlignCenter,
                         screen->windowTitle() + (problem ? QStringLiteral(": needs a look") : QString()));
    }
    return sheet;
}

} // namespace

QStringList WritePictures(const ContentReport& report, const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error(QStringLiteral("cannot make the folder %1").arg(folder).toStdString());
    QStringList written;
    std::vector<std::pair<const TForm*, QImage>> screens;
    for (const std::unique_ptr<TForm>& screen : Application->Forms()) {
        // Screens without a problem are drawn too, because the contact sheet shows them all.
        screens.emplace_back(screen.get(), Picture(screen.get(), report));
        if (report.HasProblem(screen.get())) {
            written.append(QDir(folder).filePath(FileName(screen.get())));
            Save(screens.back().second, written.back());
        }
    }
    written.append(QDir(folder).filePath(QStringLiteral("all screens.png")));
    Save(ContactSheet(screens, report), written.back());
    return written;
}
