/*
 * Prints a finished ContentReport as plain text on the caller's stream, working out nothing but
 * the wording; flushing the stream and looking at its state are left to the caller.
 */
#include "ReportText.h"
#include "CheckedFiles.h"
#include "ContentCheck.h"
#include "LocalPath.h"

#include <QTextStream>

void WriteReport(const ContentReport& report, const QString& folder, QTextStream& out)
{
    out << "Capitol content check of " << folder << "\n";
    out << "Each file as the course shows it, in the order of the README's table.\n";
    for (const FileReport& file : report.files) {
        // file.file starts as null and is used here unchecked, so a FileReport must have its
        // CheckedFile set before it is written.
        out << "\n"
            << LocalPath(QString::fromLatin1(file.file->path)) << " (" << file.file->screen << ", " << file.file->box
            << ")\n";
        for (const QString& line : file.lines)
            out << line << "\n";
    }
    if (!report.startUpBoxes.isEmpty()) {
        out << "\nAt start-up the course shows " << report.startUpBoxes.size()
            << (report.startUpBoxes.size() == 1 ? " error box" : " error boxes, in this order") << ":\n";
        for (const QString& box : report.startUpBoxes)
            out << "  " << box << "\n";
    }
    const int problems = report.Problems();
    out << "\n";
    if (problems == 0)
        out << "No problems found.\n";
    else
        out << problems << (problems == 1 ? " problem" : " problems") << " found.\n";
}
