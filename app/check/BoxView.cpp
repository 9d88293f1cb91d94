#include "BoxView.h"
#include "TMemo.h"

#include <QScrollBar>

namespace {

// One row of a line in view: its columns and where it is drawn.
struct Row
{
    int line = 0;
    int start = 0;
    int end = 0;
    QRect place;
};

int LengthOf(TMemo* box, int line)
{
    return int(box->Lines->Length(line));
}

// Calls visit for each row from the top of the box while it is drawn at all,
// until visit returns false. A row's place is that of its first character,
// which is as high as the row.
void VisitRows(TMemo* box, const std::function<bool(const Row&)>& visit)
{
    for (int line = 0; line < box->Lines->Count(); ++line) {
        for (int column = 0;;) {
            const QRect place = box->CharacterRect({line, column});
            if (place.isEmpty())
                return;
            const auto [start, end] = box->RowColumns({line, column});
            if (!visit({line, start, end, place.translated(-box->viewport()->pos())}))
                return;
            if (end <= column || end >= LengthOf(box, line))
                break;
            column = end;
        }
    }
}

} // namespace

LinesInView ShownLines(TMemo* box)
{
    LinesInView view;
    view.lines = box->Lines->Count();
    if (box->WholeTextFits()) {
        view.wholeLines = view.lines;
        return view;
    }
    const int height = box->viewport()->height();
    int lineOfRow = 0;
    int nextTop = 0;
    bool lineDone = false;
    VisitRows(box, [&](const Row& row) {
        if (row.line != lineOfRow) {
            view.wholeLines = row.line;
            view.cutRowsShown = 0;
            lineOfRow = row.line;
        }
        nextTop = row.place.top();
        if (row.place.bottom() >= height) {
            view.cutColumn = row.start;
            lineDone = false;
            return false;
        }
        ++view.cutRowsShown;
        view.cutColumn = row.end;
        nextTop = row.place.top() + row.place.height();
        lineDone = row.end >= LengthOf(box, row.line);
        return true;
    });
    // The last row in view ended its line: the cut falls before the next line.
    if (lineDone) {
        ++view.wholeLines;
        view.cutRowsShown = 0;
        view.cutColumn = 0;
    }
    view.cutAt = box->viewport()->y() + nextTop;
    return view;
}

bool HasScrollBar(TMemo* box)
{
    return box->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

CodePage ShownCodePage(TMemo* box)
{
    return CodePageOf(box->Font().Charset);
}

int LineCount(TMemo* box)
{
    return box->Lines->Count();
}

QString LineStart(TMemo* box, int line, int column, int length)
{
    return box->Lines->Part(line, column, std::min(length, LengthOf(box, line) - column));
}

bool BlankFrom(TMemo* box, int line, int column)
{
    for (; line < box->Lines->Count(); ++line, column = 0) {
        for (int from = column; from < LengthOf(box, line); from += 4096) {
            if (!box->Lines->Part(line, from, std::min(4096, LengthOf(box, line) - from)).trimmed().isEmpty())
                return false;
        }
    }
    return true;
}

QStringList LinesOf(TMemo* box, int maxLines, int length)
{
    QStringList lines;
    for (int line = 0; line < std::min(maxLines, box->Lines->Count()); ++line)
        lines.append(LineStart(box, line, 0, length));
    return lines;
}

std::vector<QRect> MarkedCharacters(TMemo* box, const std::function<bool(QChar)>& marked)
{
    std::vector<QRect> areas;
    VisitRows(box, [&](const Row& row) {
        const QString text = box->Lines->Part(row.line, row.start, row.end - row.start);
        bool joining = false;
        for (int i = 0; i < text.size(); ++i) {
            if (!marked(text[i])) {
                joining = false;
                continue;
            }
            const QRect place = box->CharacterRect({row.line, row.start + i}).translated(-box->viewport()->pos());
            if (joining)
                areas.back() = areas.back().united(place);
            else
                areas.push_back(place);
            joining = true;
        }
        return true;
    });
    for (QRect& area : areas)
        area.translate(box->viewport()->pos());
    return areas;
}
