#pragma once

#include <QString>

class QPrinter;

// Prints a recorded drawing (a QPicture file or resource at path) as one page:
// centred on the printable area and scaled, keeping its proportions, until it
// fills the area's width or height. The drawing is replayed from its vectors,
// so lines stay sharp at any size. Throws std::runtime_error when the drawing
// cannot be read or the printer cannot be started. jobName is the document's
// name in the print queue.
void PrintPicturePage(QPrinter* printer, const QString& path, const QString& jobName);
