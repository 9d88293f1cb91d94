#include "LoadTextFile.h"
#include "CodePages.h"
#include "TMemo.h"
#include "TTextFile.h"

namespace {

// Appends the file's lines to lines as they are read, so that a failure
// part-way leaves the lines read before it.
void ReadLines(const QString& path, CodePage codePage, QStringList& lines)
{
    TTextFile file(path);
    while (!file.Eof())
        lines.append(DecodeCodePage(file.ReadLine(), codePage));
    file.Close();
}

} // namespace

void LoadTextFile(TMemo* box, const QString& path)
{
    box->Lines->Clear();
    QStringList lines;
    try {
        ReadLines(path, CodePageOf(box->Font().Charset), lines);
    } catch (...) {
        box->Lines->AddStrings(lines);
        throw;
    }
    box->Lines->AddStrings(lines);
}
