/*
 * Translates between single-byte text and UTF-16 and picks the code page to use. Both directions
 * share one table per code page, indexed by the byte less 0x80, while values below 0x80 pass
 * through unchanged. One byte matches one UTF-16 unit either way, so offsets in the bytes and in
 * the text agree. A font character set that names no code page leads to the locale, which is read
 * from the environment anew on each such call.
 */
#include "CodePages.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

using HighHalf = std::array<char16_t, 128>;

// Bytes 128 to 255 of each code page, eight characters a row.
// clang-format off
constexpr HighHalf Windows1250 = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The position is the byte and the value the character, so encoding searches the same table
// backwards. Moving an entry changes both directions.
constexpr HighHalf Windows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};
// clang-format on

// The languages whose Windows locales have 1250 as their ANSI code page.
constexpr std::array<const char*, 10> CentralEuropeanLanguages = {
    "bs", "cs", "hr", "hu", "pl", "ro", "sk", "sl", "sq", "tk",
};

QString EnvironmentLocale()
{
    // The order is the POSIX precedence: LC_ALL overrides LC_CTYPE, which overrides LANG. A
    // variable set to nothing counts as not set.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

// The offset of the first byte from 128 up, or the size: eight bytes are
// looked at together.
qsizetype FirstHighByte(const char* bytes, qsizetype size)
{
    // With 20 bytes and the first high one at offset 10, the first word passes, the second stops
    // the loop at 8, and the byte loop walks on to 10.
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        // Copied rather than read through a cast pointer, since the bytes need not be aligned for
        // a quint64.
        std::memcpy(&word, bytes + i, sizeof word);
        // The mask keeps the top bit of each of the eight bytes, so the test does not depend on
        // the byte order of the machine.
        if (word & 0x8080808080808080u)
            break;
    }
    // Finds the exact byte within the word that stopped the loop, or checks the last bytes, too
    // few for a word.
    while (i < size && static_cast<unsigned char>(bytes[i]) < 0x80)
        ++i;
    return i;
}

} // namespace

QString DecodeCodePage(QByteArrayView bytes, CodePage codePage)
{
    // ASCII is widened in bulk; only the bytes from 128 up are looked up.
    QString text = QString::fromLatin1(bytes.data(), bytes.size());
    // Pure ASCII text is finished after the widening and needs no table.
    const qsizetype firstHigh = FirstHighByte(bytes.data(), bytes.size());
    if (firstHigh == bytes.size())
        return text;
    const HighHalf& high = codePage == CodePage::Windows1250 ? Windows1250 : Windows1252;
    // Latin-1 widening makes one UTF-16 unit per byte, so index i means the same place in both
    // arrays.
    char16_t* characters = reinterpret_cast<char16_t*>(text.data());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = firstHigh; i < bytes.size(); ++i) {
        // Byte 0x8A in Windows-1250 is entry 10, which gives 0x0160. ASCII bytes between high ones
        // keep their widened value.
        if (data[i] >= 0x80)
            characters[i] = high[data[i] - 0x80];
    }
    return text;
}

QByteArray EncodeCodePage(QStringView text, CodePage codePage)
{
    const HighHalf& high = codePage == CodePage::Windows1250 ? Windows1250 : Windows1252;
    // Filled with question marks first, so the loop writes only the characters it can encode. A
    // character outside the basic plane is two UTF-16 units and becomes two question marks.
    QByteArray bytes(text.size(), '?');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t character = text[i].unicode();
        if (character < 0x80) {
            bytes[i] = char(character);
        } else if (const auto found = std::find(high.begin(), high.end(), character); found != high.end()) {
            // The euro sign, 0x20AC, is found at entry 0 and becomes byte 0x80.
            bytes[i] = char(0x80 + (found - high.begin()));
        }
    }
    return bytes;
}

// A locale is language[_territory][.codeset][@modifier].
CodePage SystemAnsiCodePage()
{
    // Lower case lets the language compare equal to the table's names however the variable is
    // written.
    const QString locale = EnvironmentLocale().toLower();
    const qsizetype dot = locale.indexOf(QLatin1Char('.'));
    // For "cs_cz.cp1250@euro" this is "cp1250"; without a dot it is empty and neither test below
    // matches.
    const QString codeset = dot < 0 ? QString() : locale.mid(dot + 1).section(QLatin1Char('@'), 0, 0);
    if (codeset.contains(QLatin1String("1250")))
        return CodePage::Windows1250;
    if (codeset.contains(QLatin1String("1252")))
        return CodePage::Windows1252;
    // Each part after the language is optional, so all three separators are cut at: "pl_pl.utf-8"
    // and "pl@euro" both give "pl". A codeset such as UTF-8 names neither code page and leaves the
    // choice to the language.
    const QString language
        = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('_'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const auto isLanguage = [&](const char* name) { return language == QLatin1String(name); };
    if (std::any_of(CentralEuropeanLanguages.begin(), CentralEuropeanLanguages.end(), isLanguage))
        return CodePage::Windows1250;
    return CodePage::Windows1252;
}

CodePage CodePageOf(TFontCharset charset)
{
    switch (charset) {
    case TFontCharset::EastEurope:
        return CodePage::Windows1250;
    case TFontCharset::Ansi:
        return CodePage::Windows1252;
    case TFontCharset::Default:
        // Leaves the switch for the locale's choice, as does a value that matches no case.
        break;
    }
    return SystemAnsiCodePage();
}
