#include "TStrings.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype BlockSize = TStrings::BlockBytes;
constexpr qsizetype FirstBlockBytes = 4096;
constexpr int LinesPerMark = 256;
constexpr qsizetype MarkBytes = 64 * 1024;
constexpr char Lf = '\n';

} // namespace

TStrings::TStrings(std::function<void()> changed)
    : changed(std::move(changed))
{
}

void TStrings::Clear()
{
    blocks.clear();
    lastBlockBytes = 0;
    marks.clear();
    size = 0;
    count = 0;
    Changed();
}

void TStrings::Add(const QString& line)
{
    AddBytes(EncodeCodePage(line, codePage));
}

void TStrings::AddStrings(const QStringList& more)
{
    if (more.isEmpty())
        return;
    BeginUpdate();
    for (const QString& line : more)
        Add(line);
    EndUpdate();
}

// A line's LF is stored before its bytes, so that a failure part-way leaves
// a whole line.
void TStrings::AddBytes(QByteArrayView bytes)
{
    const bool marked = count % LinesPerMark == 0 || size - marks.back().start > MarkBytes;
    if (marked)
        marks.push_back({count, size});
    try {
        Append(QByteArrayView("\n", 1));
    } catch (...) {
        if (marked)
            marks.pop_back();
        throw;
    }
    ++count;
    if (bytes.isEmpty())
        Changed();
    else
        AddBytesToLast(bytes);
}

// The last line's LF moves to the end of its new bytes. When room cannot be
// had, the bytes that fitted stay, the last of them giving way to the LF if
// the LF would need the missing room.
void TStrings::AddBytesToLast(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    --size;
    try {
        Append(bytes);
    } catch (...) {
        if (size == Capacity())
            --size;
        Append(QByteArrayView("\n", 1));
        Changed();
        throw;
    }
    Append(QByteArrayView("\n", 1));
    Changed();
}

// Fills the last block, growing it, and starts new ones; room that cannot be
// had leaves the bytes that fitted before it.
void TStrings::Append(QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        if (size == Capacity())
            MakeRoom(bytes.size() - done);
        const qsizetype room = std::min(Capacity() - size, bytes.size() - done);
        std::memcpy(blocks[size / BlockSize].get() + size % BlockSize, bytes.data() + done, std::size_t(room));
        size += room;
        done += room;
    }
}

// Room for more bytes at the end: the first block grown to the smallest
// doubling of its size that holds them, at most a full block; once that is
// full the text is long, and each new block is a full one from the start, so
// growing copies no more than the first block however long the text. A
// growing block is given up only once its larger copy is made.
void TStrings::MakeRoom(qsizetype wanted)
{
    const bool full = blocks.empty() || lastBlockBytes == BlockSize;
    const qsizetype used = full ? 0 : size - qsizetype(blocks.size() - 1) * BlockSize;
    qsizetype grown = blocks.empty() ? FirstBlockBytes : full ? BlockSize : 2 * lastBlockBytes;
    while (grown < BlockSize && grown < used + wanted)
        grown *= 2;
    grown = std::min(grown, BlockSize);
    auto block = std::make_unique_for_overwrite<char[]>(std::size_t(grown));
    if (full) {
        blocks.push_back(std::move(block));
    } else {
        std::memcpy(block.get(), blocks.back().get(), std::size_t(used));
        blocks.back() = std::move(block);
    }
    lastBlockBytes = grown;
}

qsizetype TStrings::Capacity() const
{
    return blocks.empty() ? 0 : qsizetype(blocks.size() - 1) * BlockSize + lastBlockBytes;
}

void TStrings::BeginUpdate()
{
    ++updating;
}

void TStrings::EndUpdate()
{
    if (--updating == 0 && changedWhileUpdating) {
        changedWhileUpdating = false;
        changed();
    }
}

void TStrings::Changed()
{
    if (updating > 0)
        changedWhileUpdating = true;
    else
        changed();
}

// The first LF at or after the offset; every line has one.
qsizetype TStrings::FindLf(qsizetype from) const
{
    for (;;) {
        const char* block = blocks[from / BlockSize].get();
        const qsizetype offset = from % BlockSize;
        const qsizetype inBlock = std::min(BlockSize - offset, size - from);
        if (const void* found = std::memchr(block + offset, Lf, std::size_t(inBlock)))
            return from + (static_cast<const char*>(found) - (block + offset));
        from += inBlock;
    }
}

// From the nearest mark the line is found by its LFs. A line that the next
// mark follows ends before it, so a long line is never searched.
TStrings::Span TStrings::SpanOf(int index) const
{
    const auto after = std::upper_bound(marks.begin(), marks.end(), index,
                                        [](int line, const Mark& mark) { return line < mark.line; });
    const Mark& mark = *(after - 1);
    qsizetype start = mark.start;
    for (int line = mark.line; line < index; ++line)
        start = FindLf(start) + 1;
    const qsizetype end = index + 1 == count               ? size - 1
        : after != marks.end() && after->line == index + 1 ? after->start - 1
                                                           : FindLf(start);
    return {start, end - start};
}

qsizetype TStrings::Length(int index) const
{
    return SpanOf(index).length;
}

QString TStrings::Part(int index, qsizetype from, qsizetype length) const
{
    const Span span = SpanOf(index);
    from = std::clamp<qsizetype>(from, 0, span.length);
    length = std::clamp<qsizetype>(length, 0, span.length - from);
    return Decode(span.start + from, length);
}

QString TStrings::TextPart(qsizetype from, qsizetype length) const
{
    from = std::clamp<qsizetype>(from, 0, size);
    return Decode(from, std::clamp<qsizetype>(length, 0, size - from));
}

int TStrings::LineAt(qsizetype offset) const
{
    if (count == 0)
        return 0;
    const auto after = std::upper_bound(marks.begin(), marks.end(), offset,
                                        [](qsizetype at, const Mark& mark) { return at < mark.start; });
    int line = (after - 1)->line;
    for (qsizetype start = (after - 1)->start; line + 1 < count; ++line) {
        start = FindLf(start);
        if (offset <= start)
            break;
        ++start;
    }
    return line;
}

QString TStrings::Decode(qsizetype start, qsizetype length) const
{
    QByteArray bytes(length, Qt::Uninitialized);
    for (qsizetype done = 0; done < length;) {
        const qsizetype at = start + done;
        const qsizetype room = std::min(BlockSize - at % BlockSize, length - done);
        std::memcpy(bytes.data() + done, blocks[at / BlockSize].get() + at % BlockSize, std::size_t(room));
        done += room;
    }
    return DecodeCodePage(bytes, codePage);
}

QString TStrings::Text() const
{
    QString text;
    for (int line = 0; line < count; ++line) {
        text += (*this)[line];
        text += QLatin1Char('\n');
    }
    return text;
}
