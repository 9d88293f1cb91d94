#pragma once

#include <QString>
#include <QStringList>

struct ContentReport;

// Writes into folder a PNG of every screen that has a problem, drawn as the
// course draws it now, with its marks: a frame round each box or player
// that needs a look, a red line at the edge below which a box cuts its text
// off, the odd characters underlined. Then one contact sheet of all the
// screens. Returns the files written, or raises std::runtime_error.
QStringList WritePictures(const ContentReport& report, const QString& folder);

// The colour of the cut-off line: drawn nowhere else, so it can be found.
constexpr unsigned CutOffLineRgb = 0xFF0000;
