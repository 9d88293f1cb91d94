#pragma once

#include <QString>

class TMemo;
class TStrings;

// Clears the text box and fills it with the lines of a content file, one
// paragraph per line, in one update of the box. The path is relative to the
// current directory, with backslashes as folder separators. The bytes are
// shown through the code page of the box's character set. A failure raises
// EInOutError; the lines read before it stay in the box.
void LoadTextFile(TMemo* box, const QString& path);

// Appends the lines of a text file to lines as they are read, so that a
// failure part-way leaves the lines read before it.
void ReadTextFile(const QString& path, TStrings& lines);
