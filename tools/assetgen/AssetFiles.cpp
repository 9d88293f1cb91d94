#include "AssetFiles.h"
#include "JpegErrors.h"

#include <QDataStream>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& fileName, const QString& reason)
{
    throw std::runtime_error((fileName + ": " + reason).toStdString());
}

void saveFile(const QString& fileName, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        fail(fileName, file.errorString());
    if (!write(file))
        fail(fileName, QStringLiteral("could not be written"));
    if (!file.commit())
        fail(fileName, file.errorString());
}

// Compresses an RGB888 image into a malloc'ed buffer: baseline, Huffman
// tables of the standard, and every component at full resolution (4:4:4),
// so that a plain or row-wise plain picture decodes to exactly its colours.
// Only plain C objects live in this function, so leaving it by longjmp
// skips no destructor.
bool compressJpeg(const QImage* rgb, int quality, unsigned char** buffer, unsigned long* size, JpegErrors* errors)
{
    jpeg_compress_struct info;
    info.err = JumpingJpegErrors(errors);
    if (setjmp(errors->jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = JDIMENSION(rgb->width());
    info.image_height = JDIMENSION(rgb->height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    for (int i = 0; i < info.num_components; ++i) {
        info.comp_info[i].h_samp_factor = 1;
        info.comp_info[i].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(rgb->constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// The BITMAPINFOHEADER of an uncompressed (BI_RGB) bitmap at 96 pixels per inch.
void writeInfoHeader(QDataStream& out, int width, int height, int bitCount, quint32 imageSize)
{
    const qint32 pixelsPerMetre = 3780;
    out << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(bitCount) << quint32(0) << imageSize
        << pixelsPerMetre << pixelsPerMetre << quint32(0) << quint32(0);
}

void writeBitmapRows(QDataStream& out, const QImage& image)
{
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            out << quint8(qBlue(pixel)) << quint8(qGreen(pixel)) << quint8(qRed(pixel)) << quint8(255);
        }
    }
}

// The colour bitmap of an icon, two pixels to a byte; the rows of 32 pixels
// need no padding.
void writeIconColours(QDataStream& out, const QImage& indexed)
{
    for (int y = indexed.height() - 1; y >= 0; --y) {
        const uchar* row = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); x += 2)
            out << quint8((row[x] << 4) | row[x + 1]);
    }
}

} // namespace

namespace AssetFiles {

void writeJpeg(const QImage& image, const QString& fileName, int quality)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    JpegErrors errors{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool compressed = compressJpeg(&rgb, quality, &buffer, &size, &errors);
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    if (!compressed)
        fail(fileName, QString::fromLocal8Bit(errors.message));
    saveFile(fileName, [&](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

void writeBitmap32(const QImage& image, const QString& fileName)
{
    const quint32 headersSize = 14 + 40;
    const quint32 imageSize = quint32(image.width()) * quint32(image.height()) * 4;
    saveFile(fileName, [&](QIODevice& device) {
        QDataStream out(&device);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("BM", 2);
        out << quint32(headersSize + imageSize) << quint16(0) << quint16(0) << headersSize;
        writeInfoHeader(out, image.width(), image.height(), 32, imageSize);
        writeBitmapRows(out, image);
        return out.status() == QDataStream::Ok;
    });
}

void writeIcon16(const QImage& indexed, const QString& fileName)
{
    if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() != 16 || indexed.width() != 32
        || indexed.height() != 32)
        fail(fileName, QStringLiteral("an icon needs a 32 x 32 picture of 16 colours"));
    const int side = 32;
    const quint32 colourBytes = side * side / 2;
    const quint32 maskBytes = side * 4; // one bit a pixel, rows padded to 4 bytes
    const quint32 imageOffset = 6 + 16;
    const quint32 imageBytes = 40 + 16 * 4 + colourBytes + maskBytes;
    saveFile(fileName, [&](QIODevice& device) {
        QDataStream out(&device);
        out.setByteOrder(QDataStream::LittleEndian);
        // ICONDIR, then its one entry.
        out << quint16(0) << quint16(1) << quint16(1);
        out << quint8(side) << quint8(side) << quint8(16) << quint8(0) << quint16(1) << quint16(4) << imageBytes
            << imageOffset;
        // The image: header (twice the height, for colours and mask), colour
        // table, colours, and an all-clear mask, so every pixel is opaque.
        writeInfoHeader(out, side, 2 * side, 4, colourBytes + maskBytes);
        for (const QRgb colour : indexed.colorTable())
            out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
        writeIconColours(out, indexed);
        for (quint32 i = 0; i < maskBytes; ++i)
            out << quint8(0);
        return out.status() == QDataStream::Ok;
    });
}

void writePng(const QImage& image, const QString& fileName)
{
    saveFile(fileName, [&image](QIODevice& device) { return image.save(&device, "PNG"); });
}

void writePicture(const QPicture& picture, const QString& fileName)
{
    // QPicture::save is not const, though it changes nothing.
    QPicture copy = picture;
    saveFile(fileName, [&copy](QIODevice& device) { return copy.save(&device); });
}

} // namespace AssetFiles
