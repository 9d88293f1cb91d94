/*
 * Decodes images from Qt resources at their first request and keeps them for the rest of the
 * process, keyed by resource path. Pictures and faces have separate tables because a face also has
 * its background recoloured.
 */
#include "PictureCache.h"
#include "Colors.h"
#include "JpegDecoder.h"

#include <QHash>
#include <QResource>

#include <functional>

namespace {

QByteArray ResourceBytes(const QString& resource)
{
    const QResource file(resource);
    return file.isValid() ? file.uncompressedData() : QByteArray();
}

QImage DecodeFace(const QString& resource)
{
    QImage face = QImage::fromData(ResourceBytes(resource), "BMP").convertToFormat(QImage::Format_RGB32);
    if (face.isNull())
        return face;
    // The bottom-left pixel names the background colour, and each pixel equal to it turns into the
    // button face colour.
    const QRgb key = face.pixel(0, face.height() - 1);
    const QRgb ground = ToQColor(clBtnFace).rgb();
    for (int y = 0; y < face.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(face.scanLine(y));
        for (int x = 0; x < face.width(); ++x) {
            if (row[x] == key)
                row[x] = ground;
        }
    }
    return face;
}

QImage Cached(QHash<QString, QImage>& cache, const QString& resource,
              const std::function<QImage(const QString&)>& decode)
{
    // A null image is stored like any other, so a resource that decodes to nothing is not tried
    // again.
    auto found = cache.constFind(resource);
    if (found == cache.constEnd())
        found = cache.insert(resource, decode(resource));
    return *found;
}

} // namespace

QImage CachedPicture(const QString& resource)
{
    static QHash<QString, QImage> pictures;
    return Cached(pictures, resource, [](const QString& path) { return DecodeJpeg(ResourceBytes(path)); });
}

QImage CachedFace(const QString& resource)
{
    static QHash<QString, QImage> faces;
    return Cached(faces, resource, DecodeFace);
}
