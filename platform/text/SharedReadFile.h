#pragma once

#include <QString>

#include <cstdint>

// A file as the platform opens a content file: it must already exist and be
// a regular file; it is opened for reading only, other programs may read it
// at the same time, and one that another program holds open for writing is
// refused. Opening never blocks. The path is relative to the current
// directory, with backslashes or slashes between folders. Every failed step
// raises EInOutError with the platform's code for the failure. One backend per
// system makes the calls (posix/, win32/).
class SharedReadFile
{
public:
    explicit SharedReadFile(const QString& path);
    ~SharedReadFile();
    SharedReadFile(const SharedReadFile&) = delete;
    SharedReadFile& operator=(const SharedReadFile&) = delete;

    // Reads at most size bytes into data; 0 at the end of the file.
    qsizetype Read(char* data, qsizetype size);
    // Closes the file; reading after it is an error of the caller.
    void Close();

private:
    QString path;
    // The system's handle of the open file (a descriptor, or a HANDLE); -1 when none.
    std::intptr_t handle = -1;
};
