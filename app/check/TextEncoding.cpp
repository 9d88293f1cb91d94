#include "TextEncoding.h"
#include "TTextFile.h"

#include <array>
#include <exception>
#include <functional>

namespace {

using ByteTest = std::array<bool, 256>;

constexpr int OddLinesKept = 3;
constexpr qsizetype ContextBefore = 24;
constexpr qsizetype ContextAfter = 48;
// The longest tail of a UTF-8 character after its first byte.
constexpr qsizetype LongestTail = 3;

unsigned char Byte(char c)
{
    return static_cast<unsigned char>(c);
}

// A tab is text; every other byte below a space shows as a sign of its own.
bool IsControl(unsigned char byte)
{
    return byte < 0x20 && byte != '\t';
}

// Reads the file line by line in the course's way, handing each part of a
// line and each line's end to the given functions.
void ReadLines(const QString& path, const std::function<void(QByteArrayView)>& part,
               const std::function<void()>& lineEnd)
{
    TTextFile file(path);
    while (!file.Eof()) {
        bool ended = false;
        while (!ended)
            part(file.ReadLinePart(ended));
        lineEnd();
    }
    file.Close();
}

// Whether bytes follow UTF-8's rules; a character may be split across parts,
// never across lines.
class Utf8Rules
{
public:
    void Add(QByteArrayView bytes)
    {
        for (const char c : bytes) {
            const unsigned char byte = Byte(c);
            if (pending > 0) {
                valid = valid && (byte & 0xC0) == 0x80;
                --pending;
            } else if (byte >= 0xC2 && byte <= 0xDF) {
                pending = 1;
            } else if (byte >= 0xE0 && byte <= 0xEF) {
                pending = 2;
            } else if (byte >= 0xF0 && byte <= 0xF4) {
                pending = 3;
            } else {
                valid = valid && byte < 0x80;
            }
        }
    }
    void LineEnd()
    {
        valid = valid && pending == 0;
        pending = 0;
    }
    bool Valid() const { return valid; }

private:
    int pending = 0;
    bool valid = true;
};

struct Counts
{
    qsizetype bytes = 0;
    qsizetype high = 0;
    qsizetype zero = 0;
    qsizetype control = 0;
    int lines = 0;
    bool utf16Mark = false;
    QByteArray start;
};

TextKind KindOf(const Counts& counts, bool utf8)
{
    if (counts.bytes == 0)
        return TextKind::Empty;
    // Text of Latin letters in UTF-16 has a zero byte beside every letter,
    // about half of its bytes.
    if (counts.utf16Mark || (counts.zero * 3 >= counts.bytes && counts.zero * 4 <= counts.bytes * 3))
        return TextKind::Utf16;
    if (counts.zero > 0 || counts.control * 20 > counts.bytes)
        return TextKind::Binary;
    if (counts.high == 0)
        return TextKind::Ascii;
    return utf8 ? TextKind::Utf8 : TextKind::SingleByte;
}

// The bytes that a box of the code page shows otherwise than the file means them.
ByteTest OddBytes(TextKind kind, CodePage shownIn)
{
    ByteTest odd{};
    for (int byte = 0; byte < 256; ++byte) {
        const char c = char(byte);
        odd[byte] = OddCharacter(DecodeCodePage({&c, 1}, shownIn).front(), kind, shownIn);
    }
    return odd;
}

// iconv's name for UTF-16 text: with a byte order mark it finds the order
// itself; without, the zero byte of the first letter tells it.
QString Utf16Name(QByteArrayView start)
{
    if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF") || start.size() < 2)
        return QStringLiteral("UTF-16");
    return start[0] == 0 ? QStringLiteral("UTF-16BE") : QStringLiteral("UTF-16LE");
}

// The bytes of one line around its first odd byte, kept as the line comes in
// parts: a few before it and enough after it to end on a whole character.
class LineExcerpt
{
public:
    explicit LineExcerpt(const ByteTest& odd)
        : odd(odd)
    {
    }

    void Add(QByteArrayView part)
    {
        qsizetype i = 0;
        if (!found) {
            while (i < part.size() && !odd.get()[Byte(part[i])])
                ++i;
            bytes.append(part.first(i));
            if (bytes.size() > ContextBefore) {
                bytes.remove(0, bytes.size() - ContextBefore);
                cutBefore = true;
            }
            found = i < part.size();
            oddAt = bytes.size();
            after = 0;
        }
        for (; found && !cutAfter && i < part.size(); ++i) {
            const bool continues = (Byte(part[i]) & 0xC0) == 0x80;
            if ((after >= ContextAfter && !continues) || after >= ContextAfter + LongestTail) {
                cutAfter = true;
                break;
            }
            bytes.append(part[i]);
            ++after;
        }
    }

    bool Found() const { return found; }
    // The excerpt, a word cut in two at either end left out; the next line
    // starts afresh.
    OddLine Take(int line)
    {
        QByteArray words = bytes;
        if (cutAfter) {
            const qsizetype space = words.lastIndexOf(' ');
            if (space > oddAt)
                words.truncate(space);
        }
        if (cutBefore) {
            const qsizetype space = words.indexOf(' ');
            if (space >= 0 && space < oddAt)
                words.remove(0, space + 1);
        }
        OddLine taken{line, words, cutBefore, cutAfter};
        *this = LineExcerpt(odd);
        return taken;
    }

private:
    std::reference_wrapper<const ByteTest> odd;
    QByteArray bytes;
    qsizetype oddAt = 0;
    qsizetype after = 0;
    bool found = false;
    bool cutBefore = false;
    bool cutAfter = false;
};

// A box draws a control character as an empty box, which the report writes
// as a white square.
QChar VisibleSign(QChar character)
{
    const char16_t code = character.unicode();
    const bool control = (code < 0x20 && code != u'\t') || (code >= 0x7F && code <= 0x9F);
    return control ? QChar(0x25A1) : character;
}

} // namespace

TextEncoding ReadTextEncoding(const QString& path, CodePage shownIn)
{
    TextEncoding result;
    Counts counts;
    Utf8Rules utf8;
    try {
        ReadLines(
            path,
            [&](QByteArrayView part) {
                if (counts.lines == 0 && counts.start.size() < 2)
                    counts.start.append(part.first(std::min<qsizetype>(part.size(), 2 - counts.start.size())));
                counts.utf16Mark = counts.start.startsWith("\xFF\xFE") || counts.start.startsWith("\xFE\xFF");
                counts.bytes += part.size();
                for (const char c : part) {
                    const unsigned char byte = Byte(c);
                    counts.high += byte >= 0x80;
                    counts.zero += byte == 0;
                    counts.control += IsControl(byte);
                }
                utf8.Add(part);
            },
            [&] {
                ++counts.lines;
                utf8.LineEnd();
            });
        result.kind = KindOf(counts, utf8.Valid());
        result.iconvName = result.kind == TextKind::Utf16 ? Utf16Name(counts.start)
            : result.kind == TextKind::Utf8               ? QStringLiteral("UTF-8")
                                                          : QStringLiteral("WINDOWS-1252");
        result.lines = counts.lines;
        const ByteTest odd = OddBytes(result.kind, shownIn);
        LineExcerpt excerpt(odd);
        int line = 0;
        ReadLines(
            path, [&](QByteArrayView part) { excerpt.Add(part); },
            [&] {
                const bool found = excerpt.Found();
                const OddLine taken = excerpt.Take(line);
                if (found && result.oddLineCount++ < OddLinesKept)
                    result.oddLines.push_back(taken);
                ++line;
            });
    } catch (const std::exception&) {
        return {};
    }
    return result;
}

bool OddCharacter(QChar shown, TextKind kind, CodePage shownIn)
{
    const char16_t code = shown.unicode();
    if ((code < 0x20 && code != u'\t') || (code >= 0x7F && code <= 0x9F))
        return true;
    switch (kind) {
    case TextKind::Utf8:
    case TextKind::Utf16:
    case TextKind::Binary:
        return code >= 0x80;
    case TextKind::SingleByte:
        return code >= 0x80 && DecodeCodePage(EncodeCodePage(QString(shown), shownIn), CodePage::Windows1252) != shown;
    default:
        return false;
    }
}

QString MeantText(const QByteArray& excerpt, TextKind kind)
{
    if (kind == TextKind::Utf8)
        return QString::fromUtf8(excerpt).remove(QChar(0xFEFF));
    return DecodeCodePage(excerpt, CodePage::Windows1252);
}

QString ShownText(const QByteArray& excerpt, CodePage shownIn)
{
    return Visible(DecodeCodePage(excerpt, shownIn));
}

QString Visible(QString text)
{
    for (QChar& character : text)
        character = VisibleSign(character);
    return text;
}

QString KindName(TextKind kind)
{
    switch (kind) {
    case TextKind::Empty:
        return QStringLiteral("empty");
    case TextKind::Ascii:
        return QStringLiteral("plain ASCII");
    case TextKind::SingleByte:
        return QStringLiteral("Windows-1252");
    case TextKind::Utf8:
        return QStringLiteral("UTF-8");
    case TextKind::Utf16:
        return QStringLiteral("UTF-16");
    case TextKind::Binary:
        return QStringLiteral("binary data, not text");
    }
    return {};
}

QString IconvName(CodePage page)
{
    return QStringLiteral("WINDOWS-%1").arg(int(page));
}
