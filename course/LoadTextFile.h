#pragma once

#include <QString>

class TMemo;

// Clears the text box and fills it with the lines of a content file, one
// paragraph per line, in one update of the box. The path is relative to the
// current directory, with backslashes as folder separators. The bytes are
// shown through the code page of the box's character set. A failure raises
// EInOutError; the lines read before it stay in the box.
void LoadTextFile(TMemo* box, const QString& path);
