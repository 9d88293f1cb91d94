#pragma once

#include "TFont.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The Windows single-byte code pages a text box can show its bytes in.
enum class CodePage { Windows1250 = 1250, Windows1252 = 1252 };

// The text that bytes stand for in a code page. Bytes 0 to 127 are ASCII;
// a byte the code page leaves undefined stands for the control character of
// the same number, as on Windows.
QString DecodeCodePage(QByteArrayView bytes, CodePage codePage);

// The bytes that stand for text in a code page; a character the code page
// does not have becomes a question mark.
QByteArray EncodeCodePage(QStringView text, CodePage codePage);

// The system's ANSI code page, from the locale of the environment (LC_ALL,
// LC_CTYPE, LANG): the code page its character set names ("cs_CZ.CP1250"),
// else the one Windows gives its language (1250 for the Central European
// languages), else Windows-1252.
CodePage SystemAnsiCodePage();

// The code page of a font's character set: Central European is 1250,
// Western 1252, the default set the system's ANSI code page.
CodePage CodePageOf(TFontCharset charset);
