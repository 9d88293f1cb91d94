// Decoding by code page against the system's own converter (iconv): every
// byte is one character, a byte the code page leaves undefined stands for the
// control character of its number, and encoding gives the bytes back.
#include "CodePages.h"

#include <array>
#include <cstdint>
#include <iconv.h>

namespace {

// The character iconv gives each byte of the code page, or the byte's own
// number where iconv knows none.
std::array<char16_t, 256> Reference(const char* name)
{
    std::array<char16_t, 256> characters{};
    iconv_t converter = iconv_open("UTF-16LE", name);
    for (int byte = 0; byte < 256; ++byte) {
        char in = char(byte);
        char out[4] = {};
        char* from = &in;
        char* to = out;
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        const bool converted = iconv(converter, &from, &inLeft, &to, &outLeft) != std::size_t(-1);
        characters[std::size_t(byte)]
            = converted ? char16_t(std::uint8_t(out[0]) | std::uint8_t(out[1]) << 8) : char16_t(byte);
    }
    iconv_close(converter);
    return characters;
}

void Check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

void CheckCodePage(QByteArrayView bytes, CodePage page, const std::array<char16_t, 256>& reference)
{
    const QString text = DecodeCodePage(bytes, page);
    Check(text.size() == bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        Check(text[i].unicode() == reference[std::uint8_t(bytes[i])]);
    Check(EncodeCodePage(text, page) == bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto windows1250 = Reference("CP1250");
    static const auto windows1252 = Reference("CP1252");
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CheckCodePage(bytes, CodePage::Windows1250, windows1250);
    CheckCodePage(bytes, CodePage::Windows1252, windows1252);
    return 0;
}
