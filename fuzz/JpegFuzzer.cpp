// The picture decoder on arbitrary bytes: a picture or a null image with the
// decoder's message, never a crash.
#include "JpegDecoder.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QString error;
    const QImage image = DecodeJpeg(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &error);
    if (image.isNull() == error.isEmpty())
        __builtin_trap();
    return 0;
}
