#include "LoadTextFile.h"
#include "TMemo.h"
#include "TTextFile.h"

namespace {

// Appends the file's lines to the box as they are read, so that a failure
// part-way leaves the lines read before it.
void ReadLines(const QString& path, TStrings& lines)
{
    TTextFile file(path);
    while (!file.Eof()) {
        bool ended = false;
        lines.AddBytes(file.ReadLinePart(ended));
        while (!ended)
            lines.AddBytesToLast(file.ReadLinePart(ended));
    }
    file.Close();
}

} // namespace

void LoadTextFile(TMemo* box, const QString& path)
{
    box->Lines->Clear();
    box->Lines->BeginUpdate();
    try {
        ReadLines(path, *box->Lines);
    } catch (...) {
        box->Lines->EndUpdate();
        throw;
    }
    box->Lines->EndUpdate();
}
