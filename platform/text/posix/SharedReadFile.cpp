#include "SharedReadFile.h"
#include "EInOutError.h"
#include "LocalPath.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
int ErrorCodeOf(int error, const QString& path)
{
    switch (error) {
    case ENOENT:
        return FolderOfExists(QFile::encodeName(LocalPath(path))) ? EInOutError::FileNotFound
                                                                  : EInOutError::PathNotFound;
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

} // namespace

// A FIFO or a device opened without O_NONBLOCK could wait for a writer.
SharedReadFile::SharedReadFile(const QString& path)
    : path(path)
{
    const int descriptor
        = open(QFile::encodeName(LocalPath(path)).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        throw EInOutError(ErrorCodeOf(errno, path));
    struct stat status;
    int code = 0;
    if (fstat(descriptor, &status) != 0)
        code = ErrorCodeOf(errno, path);
    else if (!S_ISREG(status.st_mode))
        code = EInOutError::AccessDenied;
    else if (HeldForWriting(descriptor))
        code = EInOutError::SharingViolation;
    if (code != 0) {
        ::close(descriptor);
        throw EInOutError(code);
    }
    handle = descriptor;
}

SharedReadFile::~SharedReadFile()
{
    if (handle >= 0)
        ::close(int(handle));
}

qsizetype SharedReadFile::Read(char* data, qsizetype size)
{
    ssize_t count;
    do
        count = read(int(handle), data, std::size_t(size));
    while (count < 0 && errno == EINTR);
    if (count < 0)
        throw EInOutError(ErrorCodeOf(errno, path));
    return count;
}

void SharedReadFile::Close()
{
    const int closing = int(handle);
    handle = -1;
    if (closing >= 0 && ::close(closing) != 0 && errno != EINTR)
        throw EInOutError(ErrorCodeOf(errno, path));
}
