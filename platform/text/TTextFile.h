#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A text file opened the way the platform opens a file for reading: it must
// already exist and be a regular file; it is opened for reading only, other
// programs may read it at the same time, and one that another program holds
// open for writing (a write lock on it) is refused. Opening never blocks.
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
    ~TTextFile();
    TTextFile(const TTextFile&) = delete;
    TTextFile& operator=(const TTextFile&) = delete;

    // True at the end of the text: the end of the file or a Ctrl-Z next.
    bool Eof();
    // The next part of the line, without CRs or its line break, valid until
    // the next call; ended tells whether the part ends the line.
    QByteArrayView ReadLinePart(bool& ended);
    void Close();

private:
    bool ReadMore();

    QByteArray localPath;
    int descriptor = -1;
    QByteArray buffer;
    qsizetype start = 0;
    qsizetype end = 0;
};
