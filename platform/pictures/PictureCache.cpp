/*
 * Serves decoded pictures and button faces by resource path from two hashes that live as long as
 * the program. A picture may first wait in a map of futures: DecodePictureAhead fills it, and the
 * first CachedPicture of that path takes the result out and stores it in the hash. The containers
 * have no lock; the worker runs only DecodePicture, which touches none of them.
 */
#include "PictureCache.h"
#include "JpegDecoder.h"
#include "ScreenColor.h"

#include <QHash>
#include <QResource>

#include <functional>
#include <future>
#include <map>
#include <system_error>

namespace {

QByteArray ResourceBytes(const QString& resource)
{
    const QResource file(resource);
    return file.isValid() ? file.uncompressedData() : QByteArray();
}

QImage DecodePicture(const QString& resource)
{
    return DecodeJpeg(ResourceBytes(resource));
}

QHash<QString, QImage>& Pictures()
{
    static QHash<QString, QImage> pictures;
    return pictures;
}

std::map<QString, std::future<QImage>>& PicturesAhead()
{
    static std::map<QString, std::future<QImage>> ahead;
    return ahead;
}

// The decode started ahead for the picture, waited for, or one made now.
QImage DecodeAheadOrNow(const QString& resource)
{
    const auto ahead = PicturesAhead().find(resource);
    if (ahead == PicturesAhead().end())
        return DecodePicture(resource);
    // A future gives its result once, so its entry is erased next and the caller's hash keeps the
    // image.
    const QImage picture = ahead->second.get();
    PicturesAhead().erase(ahead);
    return picture;
}

QImage DecodeFace(const QString& resource)
{
    // In this format each pixel is one opaque QRgb, so whole values can be compared and replaced
    // below.
    QImage face = QImage::fromData(ResourceBytes(resource), "BMP").convertToFormat(QImage::Format_RGB32);
    if (face.isNull())
        return face;
    // Read before the loop, which repaints this very pixel; in a face 16 rows high it is (0, 15).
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
    auto found = cache.constFind(resource);
    // A null image is stored too, so a missing or broken resource is not decoded again.
    if (found == cache.constEnd())
        found = cache.insert(resource, decode(resource));
    return *found;
}

} // namespace

// Without a thread to run it on, the picture is decoded when it is first painted.
void DecodePictureAhead(const QString& resource)
{
    if (Pictures().contains(resource) || PicturesAhead().contains(resource))
        return;
    try {
        PicturesAhead().emplace(resource, std::async(std::launch::async, DecodePicture, resource));
    } catch (const std::system_error&) {
    }
}

QImage CachedPicture(const QString& resource)
{
    return Cached(Pictures(), resource, DecodeAheadOrNow);
}

QImage CachedFace(const QString& resource)
{
    static QHash<QString, QImage> faces;
    return Cached(faces, resource, DecodeFace);
}
