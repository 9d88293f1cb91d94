#pragma once

#include <QImage>
#include <QPicture>
#include <QString>

// Writers for the file formats of the assets. Each replaces its file
// only once the whole file is written, and throws std::runtime_error with
// the file's name on failure.
namespace AssetFiles {

// A baseline JPEG with three colour components (never grayscale), none of
// them subsampled.
void writeJpeg(const QImage& image, const QString& fileName, int quality);

// An uncompressed bitmap of 32 bits per pixel (blue, green, red, 255),
// rows stored bottom-up.
void writeBitmap32(const QImage& image, const QString& fileName);

// An icon of one 16-colour image (4 bits per pixel) with an opaque mask,
// from a Format_Indexed8 picture whose colour table has 16 entries.
void writeIcon16(const QImage& indexed, const QString& fileName);

// A PNG, for the launcher icons that desktops show beside the program's name.
void writePng(const QImage& image, const QString& fileName);

// A recorded drawing in QPicture's own format, which Qt's GUI module replays.
void writePicture(const QPicture& picture, const QString& fileName);

} // namespace AssetFiles
