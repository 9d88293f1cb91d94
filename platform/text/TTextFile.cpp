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

// Reads more of the file after the buffered bytes, which move to the front
// first.
bool TTextFile::ReadMore()
{
    if (start > 0) {
        std::memmove(buffer.data(), buffer.constData() + start, std::size_t(end - start));
        end -= start;
        start = 0;
    }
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
    const int closing = descriptor;
    descriptor = -1;
    if (closing >= 0 && ::close(closing) != 0 && errno != EINTR)
        throw EInOutError(ErrorCodeOf(errno, localPath));
}
