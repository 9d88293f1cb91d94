#pragma once

#include "CodePages.h"

#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class TMemo;

// What a text box shows of its lines, asked of the box itself as it is laid
// out on its shown screen, scrolled to its top. This is the one unit of the
// check that asks a box for its rows; the rest works on what it says.
struct LinesInView
{
    int lines = 0;
    // The first lines, each shown whole.
    int wholeLines = 0;
    // Of the next line, when there is one: the rows shown whole, the column
    // its first row not shown whole starts at, and the top of that row in
    // the box's coordinates (the edge the text is cut off at).
    int cutRowsShown = 0;
    int cutColumn = 0;
    int cutAt = 0;

    bool Whole() const { return wholeLines == lines; }
};

LinesInView ShownLines(TMemo* box);
bool HasScrollBar(TMemo* box);
CodePage ShownCodePage(TMemo* box);

int LineCount(TMemo* box);
// The start of a line as the box shows it, at most the given number of characters.
QString LineStart(TMemo* box, int line, int column, int length);
// Whether nothing but spaces stands from the place to the end of the text.
bool BlankFrom(TMemo* box, int line, int column);
// The lines of the box, each cut at the given length, at most maxLines of them.
QStringList LinesOf(TMemo* box, int maxLines, int length);

// Where the characters for which marked holds are drawn in view, in the
// box's coordinates, neighbours on a row joined into one area.
std::vector<QRect> MarkedCharacters(TMemo* box, const std::function<bool(QChar)>& marked);
