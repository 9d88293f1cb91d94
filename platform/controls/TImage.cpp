/*
 * Shows a picture that is fetched from the picture cache at the first paint or the first call of
 * Picture, whichever comes first. Load only stores the path and sets the accessible texts.
 */
#include "TImage.h"
#include "PictureCache.h"
#include "PictureTexts.h"

#include <QPainter>

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TImage::Load(const TImageProperties& properties)
{
    picturePath = properties.PicturePath;
    DescribePicture(this, properties.Picture);
}

const QImage& TImage::Picture()
{
    if (!decoded) {
        // Set before the fetch and whatever its result, so an empty path or a picture that fails
        // to decode is tried once and not at every paint.
        decoded = true;
        if (!picturePath.isEmpty())
            picture = CachedPicture(picturePath);
    }
    return picture;
}

void TImage::paintEvent(QPaintEvent*)
{
    const QImage& image = Picture();
    if (image.isNull())
        return;
    QPainter painter(this);
    // On a scaled screen the picture is drawn scaled, smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(0, 0, image);
}
