#include "SharedReadFile.h"
#include "EInOutError.h"
#include "LocalPath.h"

#include <QDir>

#include <windows.h>

#include <limits>

namespace {

// The system's error codes are the platform's: 2 for a missing file, 3 for a
// missing folder, 4, 5 for a folder or a denied file, 32 for a file another
// program holds open for writing.
[[noreturn]] void FailWithLastError()
{
    throw EInOutError(int(GetLastError()));
}

HANDLE Native(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

// Shared for reading only: a file another program has open for writing, or
// opens so later, fails with a sharing violation. A folder, a pipe or a
// device opens as no content file; the file type is asked of the handle, which
// never waits.
SharedReadFile::SharedReadFile(const QString& path)
    : path(path)
{
    const QString native = QDir::toNativeSeparators(LocalPath(path));
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), GENERIC_READ, FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        FailWithLastError();
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        throw EInOutError(EInOutError::AccessDenied);
    }
    handle = reinterpret_cast<std::intptr_t>(file);
}

SharedReadFile::~SharedReadFile()
{
    if (handle != -1)
        CloseHandle(Native(handle));
}

qsizetype SharedReadFile::Read(char* data, qsizetype size)
{
    DWORD count = 0;
    const auto wanted = DWORD(qMin<qsizetype>(size, std::numeric_limits<DWORD>::max()));
    if (!ReadFile(Native(handle), data, wanted, &count, nullptr))
        FailWithLastError();
    return qsizetype(count);
}

void SharedReadFile::Close()
{
    const HANDLE closing = Native(handle);
    handle = -1;
    if (closing != INVALID_HANDLE_VALUE && !CloseHandle(closing))
        FailWithLastError();
}
