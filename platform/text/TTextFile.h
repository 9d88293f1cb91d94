#pragma once

#include "SharedReadFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A text file opened the way the platform opens a file for reading
// (SharedReadFile: an existing regular file, shared with other readers,
// refused while another program holds it open for writing, never blocking).
// Paths use backslashes or slashes as folder separators and are relative to
// the current directory. Every failed step raises EInOutError.
//
// The file is read line by line: LF and CR LF end a line, every other CR is
// dropped so that its two sides join, and a Ctrl-Z ends the text. A line
// comes in parts of at most the read buffer's size, so reading costs the
// buffer however long the line.
class TTextFile
{
public:
    explicit TTextFile(const QString& path);

    // True at the end of the text: the end of the file or a Ctrl-Z next.
    bool Eof();
    // The next part of the line, without CRs or its line break, valid until
    // the next call; ended tells whether the part ends the line.
    QByteArrayView ReadLinePart(bool& ended);
    void Close();

private:
    bool ReadMore();

    SharedReadFile file;
    QByteArray buffer;
    qsizetype start = 0;
    qsizetype end = 0;
};
