#pragma once

#include <QString>

class QTextStream;
struct ContentReport;

// Writes the report: a heading, each file's lines in the order of the
// README's table, the error boxes of start-up in their order, and a last
// line with the count of problems.
void WriteReport(const ContentReport& report, const QString& folder, QTextStream& out);
