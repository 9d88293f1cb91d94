#pragma once

#include <QString>

class QPrinter;

// Prints the SVG picture at path (a file or a resource) as one page: centred on
// the printable area and scaled, keeping its proportions, until it fills the
// area's width or height. The picture is drawn from its vectors, so lines stay
// sharp at any size. Throws std::runtime_error when the picture cannot be read
// or the printer cannot be started. jobName is the document's name in the
// print queue.
void PrintSvgPage(QPrinter* printer, const QString& path, const QString& jobName);
