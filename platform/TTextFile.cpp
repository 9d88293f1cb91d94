#include "TTextFile.h"
#include "EInOutError.h"
#include "LocalPath.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype BufferSize = 64 * 1024;
constexpr char Cr = '\r';
constexpr char Lf = '\n';
constexpr char CtrlZ = 26;

bool FolderOfExists(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    struct stat status;
    return stat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The platform's error code for a system error: the codes that have a
// message of their own where the cause matches, otherwise one distinct code
// per system error.
int ErrorCodeOf(int error, const QByteArray& path)
{
    switch (error) {
    case ENOENT:
        return FolderOfExists(path) ? EInOutError::FileNotFound : EInOutError::PathNotFound;
    case ENOTDIR:
        return EInOutError::PathNotFound;
    case EMFILE:
    case ENFILE:
        return EInOutError::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ENXIO:
    case ENODEV:
        return EInOutError::AccessDenied;
    default:
        return 100 + error;
    }
}

// Whether another open file holds a write lock on the file: a byte-range
// lock (open file description or process lock) or an exclusive whole-file
// lock. A shared whole-file lock is taken and kept while the file is open.
bool HeldForWriting(int descriptor)
{
    struct flock lock = {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(descriptor, F_OFD_GETLK, &lock) != 0) {
        lock = {};
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        if (fcntl(descriptor, F_GETLK, &lock) != 0)
            lock.l_type = F_UNLCK;
    }
    if (lock.l_type != F_UNLCK)
        return true;
    return flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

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
    : localPath(QFile::encodeName(LocalPath(path)))
{
    descriptor = open(localPath.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        throw EInOutError(ErrorCodeOf(errno, localPath));
    struct stat status;
    int code = 0;
    if (fstat(descriptor, &status) != 0)
        code = ErrorCodeOf(errno, localPath);
    else if (!S_ISREG(status.st_mode))
        code = EInOutError::AccessDenied;
    else if (HeldForWriting(descriptor))
        code = EInOutError::SharingViolation;
    if (code != 0) {
        ::close(descriptor);
        descriptor = -1;
        throw EInOutError(code);
    }
    buffer.resize(BufferSize);
}

TTextFile::~TTextFile()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

// Reads more of the file after the buffered bytes. The bytes from start on
// move to the front first, and a buffer that one line fills grows, so a line
// always lies in one piece and is read straight into place.
bool TTextFile::ReadMore()
{
    if (start > 0) {
        std::memmove(buffer.data(), buffer.constData() + start, std::size_t(end - start));
        end -= start;
        start = 0;
    }
    if (end == buffer.size())
        buffer.resize(2 * buffer.size());
    ssize_t count;
    do
        count = read(descriptor, buffer.data() + end, std::size_t(buffer.size() - end));
    while (count < 0 && errno == EINTR);
    if (count < 0)
        throw EInOutError(ErrorCodeOf(errno, localPath));
    end += count;
    return count > 0;
}

bool TTextFile::Eof()
{
    return (start == end && !ReadMore()) || buffer.constData()[start] == CtrlZ;
}

QByteArrayView TTextFile::ReadLine()
{
    if (!pieced.isEmpty())
        pieced.resize(0);
    qsizetype scanned = 0; // bytes from start already known to hold no line byte
    for (;;) {
        const char* data = buffer.constData();
        const qsizetype found = start + scanned + FindLineByte(data + start + scanned, end - start - scanned);
        const bool crAtEnd = found + 1 == end && data[found] == Cr;
        if (found == end || crAtEnd) {
            // The line runs on past what is read, or a CR waits for the byte after it.
            scanned = found - start;
            if (ReadMore())
                continue;
            // The file has ended (and a last CR is dropped); reading may have
            // moved the bytes.
            return Finish(QByteArrayView(buffer.constData() + start, scanned), end);
        }
        const QByteArrayView text(data + start, found - start);
        if (data[found] == CtrlZ)
            return Finish(text, found); // the Ctrl-Z stays next, so the text has ended
        if (data[found] == Lf)
            return Finish(text, found + 1);
        if (data[found + 1] == Lf)
            return Finish(text, found + 2);
        // A CR that does not start a CR LF is dropped and joins its two sides.
        Piece(text);
        start = found + 1;
        scanned = 0;
    }
}

// The line ends with text; reading goes on at next.
QByteArrayView TTextFile::Finish(QByteArrayView text, qsizetype next)
{
    start = next;
    if (pieced.isEmpty())
        return text;
    Piece(text);
    return pieced;
}

// Adds bytes to a line that loses a CR, doubling its room as it grows: a
// line may be as long as the file.
void TTextFile::Piece(QByteArrayView bytes)
{
    if (pieced.capacity() - pieced.size() < bytes.size())
        pieced.reserve(2 * pieced.capacity() + bytes.size());
    pieced.append(bytes);
}

void TTextFile::Close()
{
    const int closing = descriptor;
    descriptor = -1;
    if (closing >= 0 && ::close(closing) != 0 && errno != EINTR)
        throw EInOutError(ErrorCodeOf(errno, localPath));
}
