/*
 * Turns JPEG bytes into an RGB888 image through libjpeg, with a null image and an optional message
 * on failure. DecodeJpeg owns the image and the error record and lends both to Decode, so they
 * outlive a jump out of it. Fatal libjpeg errors and Decode's own refusals leave their text in
 * that same record.
 */
#include "JpegDecoder.h"
#include "JpegErrors.h"

namespace {

void IgnoreMessage(j_common_ptr) { }

// A picture beyond this many pixels is refused before its pixels are
// allocated: a broken header can claim 65500 x 65500.
constexpr unsigned long long MaxPixels = 64ull * 1024 * 1024;

bool Refuse(jpeg_decompress_struct* info, JpegErrors* errors, const char* message)
{
    std::snprintf(errors->message, sizeof errors->message, "%s", message);
    jpeg_destroy_decompress(info);
    return false;
}

// Only plain C objects live in this function, so leaving it by longjmp skips
// no destructor.
bool Decode(const unsigned char* bytes, unsigned long size, QImage* image, JpegErrors* errors)
{
    jpeg_decompress_struct info;
    info.err = JumpingJpegErrors(errors);
    errors->base.output_message = IgnoreMessage;
    if (setjmp(errors->jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, size);
    jpeg_read_header(&info, TRUE);
    // An 8192 x 8192 picture has exactly 67,108,864 pixels and still passes; one more column is
    // refused.
    if (static_cast<unsigned long long>(info.image_width) * info.image_height > MaxPixels)
        return Refuse(&info, errors, "Picture too large");
    // Set between the header, which picks a default, and the start, which fixes the output format.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    *image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    if (image->isNull())
        return Refuse(&info, errors, "Out of memory");
    while (info.output_scanline < info.output_height) {
        // Asked for anew on each pass, as QImage pads rows to 4 bytes: 5 pixels take 15 bytes but
        // occupy 16.
        JSAMPROW row = image->scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray& data, QString* error)
{
    JpegErrors errors{};
    QImage image;
    if (data.isEmpty()) {
        if (error)
            *error = QStringLiteral("Empty JPEG data");
        return {};
    }
    if (!Decode(reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()),
                &image, &errors)) {
        if (error)
            *error = QString::fromLocal8Bit(errors.message);
        // Rows decoded before the failure are dropped with the local image.
        return {};
    }
    return image;
}
