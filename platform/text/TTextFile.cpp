#include "TTextFile.h"

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr qsizetype BufferSize = 64 * 1024;
constexpr char Cr = '\r';
constexpr char Lf = '\n';
constexpr char CtrlZ = 26;

// The offset of the first LF, CR or Ctrl-Z in the bytes, or their size:
// the bytes that end or change a line, looked for sixteen at a time.
qsizetype FindLineByte(const char* bytes, qsizetype size)
{
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8(Lf);
    const __m128i cr = _mm_set1_epi8(Cr);
    const __m128i ctrlZ = _mm_set1_epi8(CtrlZ);
    for (; i + 16 <= size; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const __m128i found = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, lf), _mm_cmpeq_epi8(chunk, cr)),
                                           _mm_cmpeq_epi8(chunk, ctrlZ));
        if (const int mask = _mm_movemask_epi8(found))
            return i + __builtin_ctz(unsigned(mask));
    }
#endif
    for (; i < size; ++i) {
        if (bytes[i] == Lf || bytes[i] == Cr || bytes[i] == CtrlZ)
            return i;
    }
    return size;
}

} // namespace

TTextFile::TTextFile(const QString& path)
    : file(path)
{
    buffer.resize(BufferSize);
}

// Reads more of the file after the buffered bytes, which move to the front
// first.
bool TTextFile::ReadMore()
{
    if (start > 0) {
        std::memmove(buffer.data(), buffer.constData() + start, std::size_t(end - start));
        end -= start;
        start = 0;
    }
    const qsizetype count = file.Read(buffer.data() + end, buffer.size() - end);
    end += count;
    return count > 0;
}

bool TTextFile::Eof()
{
    return (start == end && !ReadMore()) || buffer.constData()[start] == CtrlZ;
}

QByteArrayView TTextFile::ReadLinePart(bool& ended)
{
    ended = false;
    if (start == end && !ReadMore()) {
        ended = true; // the end of the file ends the line
        return {};
    }
    const char* data = buffer.constData();
    const qsizetype found = start + FindLineByte(data + start, end - start);
    const QByteArrayView text(data + start, found - start);
    if (found == end) {
        start = end; // the line runs on past what is read
        return text;
    }
    if (data[found] == CtrlZ) {
        start = found; // the Ctrl-Z stays next, so the text has ended
        ended = true;
        return text;
    }
    if (data[found] == Lf) {
        start = found + 1;
        ended = true;
        return text;
    }
    if (found + 1 == end) {
        // A CR waits for the byte after it: the bytes before it go first.
        start = found;
        if (!text.isEmpty())
            return text;
        if (!ReadMore()) {
            start = end; // a last CR is dropped
            ended = true;
            return {};
        }
        return ReadLinePart(ended);
    }
    if (data[found + 1] == Lf) {
        start = found + 2;
        ended = true;
        return text;
    }
    // A CR that does not start a CR LF is dropped and joins its two sides.
    start = found + 1;
    return text;
}

void TTextFile::Close()
{
    file.Close();
}
