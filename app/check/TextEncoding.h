#pragma once

#include "CodePages.h"

#include <QByteArray>
#include <QString>

#include <vector>

// What a content file's bytes look like, read line by line as the course
// reads them, and which of its lines a box shows otherwise than they were
// written: a box shows each byte as one character of its code page.
enum class TextKind { Empty, Ascii, SingleByte, Utf8, Utf16, Binary };

// A line that shows characters other than the ones meant, with the bytes
// around the first of them.
struct OddLine
{
    int line = 0;
    QByteArray excerpt;
    bool cutBefore = false;
    bool cutAfter = false;
};

struct TextEncoding
{
    TextKind kind = TextKind::Empty;
    // The name iconv knows the file's encoding by.
    QString iconvName;
    int lines = 0;
    int oddLineCount = 0;
    // The first few odd lines, in file order.
    std::vector<OddLine> oddLines;
};

// Reads a file that the course has read; a file that cannot be read gives
// an empty result. shownIn is the code page of the box that shows it.
TextEncoding ReadTextEncoding(const QString& path, CodePage shownIn);

// Whether a character that a box of the code page shows stands for another
// than the file means, in a file of the kind: a control character always,
// any other than ASCII in UTF-8, UTF-16 and binary data, and in a file of
// Windows-1252 a letter that the box's code page has in its place.
bool OddCharacter(QChar shown, TextKind kind, CodePage shownIn);

// The text an excerpt of a UTF-8 or Windows-1252 file stands for, and the
// text as a box of the code page shows it, made visible.
QString MeantText(const QByteArray& excerpt, TextKind kind);
QString ShownText(const QByteArray& excerpt, CodePage shownIn);
// The text with each control character as the empty box a text box draws
// for it, a white square (U+25A1).
QString Visible(QString text);

// "UTF-8", "Windows-1252"...: the name a teacher meets in an editor's save
// dialogue; and a code page's name for iconv.
QString KindName(TextKind kind);
QString IconvName(CodePage page);
