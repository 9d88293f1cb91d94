/*
 * Reads a text file piece by piece into a list of lines, which may be a text box's own.
 */
#include "LoadTextFile.h"
#include "TMemo.h"
#include "TTextFile.h"

void ReadTextFile(const QString& path, TStrings& lines)
{
    TTextFile file(path);
    while (!file.Eof()) {
        bool ended = false;
        lines.AddBytes(file.ReadLinePart(ended));
        // A line may come in several parts: the first opens the entry, the rest extend it until
        // the reader reports the line's end.
        while (!ended)
            lines.AddBytesToLast(file.ReadLinePart(ended));
    }
    file.Close();
}

void LoadTextFile(TMemo* box, const QString& path)
{
    box->Lines->Clear();
    box->Lines->BeginUpdate();
    try {
        ReadTextFile(path, *box->Lines);
    } catch (...) {
        // Every BeginUpdate needs its EndUpdate, also when reading fails.
        box->Lines->EndUpdate();
        throw;
    }
    box->Lines->EndUpdate();
}
