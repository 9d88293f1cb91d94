#include "BoxView.h"
#include "FormLayout.h"
#include "TForm.h"
#include "TMemo.h"

#include <QFile>

#include <exception>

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

// Where the character at the place is drawn, in the viewport's coordinates;
// empty when its row is not in view.
QRect PlaceOf(TMemo* box, int line, int column)
{
    const QRect place = box->CharacterRect({line, column});
    return place.isEmpty() ? place : place.translated(-box->viewport()->pos());
}

// The column after the last of the row that starts at start: the first
// later one drawn on another row. A line's rows go down with its columns, so
// it is found by steps that double and then by halving, a few places asked
// however long the line.
int RowEnd(TMemo* box, int line, int start, int top)
{
    const int length = LengthOf(box, line);
    const auto onRow = [&](int column) {
        const QRect place = PlaceOf(box, line, column);
        return !place.isEmpty() && place.top() == top;
    };
    int low = start;
    int high = length;
    for (int step = 64;; step *= 2) {
        const int probe = std::min(length, low + step);
        if (probe == low)
            return length;
        if (!onRow(probe)) {
            high = probe;
            break;
        }
        low = probe;
    }
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (onRow(middle) ? low : high) = middle;
    }
    return high;
}

// Calls visit for each row from the top of the box while it is drawn at all,
// until visit returns false. A row's place is that of its first character,
// which is as high as the row.
void VisitRows(TMemo* box, const std::function<bool(const Row&)>& visit)
{
    for (int line = 0; line < box->Lines->Count(); ++line) {
        for (int start = 0;;) {
            const QRect place = PlaceOf(box, line, start);
            if (place.isEmpty())
                return;
            const int end = RowEnd(box, line, start, place.top());
            if (!visit({line, start, end, place}))
                return;
            if (end >= LengthOf(box, line))
                break;
            start = end;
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

// The box's character set as its screen's stored layout gives it, which is
// what the box shows its bytes in.
CodePage ShownCodePage(TMemo* box)
{
    const auto* screen = qobject_cast<const TForm*>(box->window());
    QFile stored(QStringLiteral(":/layouts/%1.json").arg(screen ? screen->UnitName() : QString()));
    FormLayout layout;
    try {
        if (stored.open(QIODevice::ReadOnly))
            ReadFormLayout(stored.readAll(), screen->UnitName(), layout);
    } catch (const std::exception&) {
    }
    for (const ControlLayout& control : layout.Controls) {
        const auto* memo = std::get_if<TMemoProperties>(&control.Properties);
        if (memo && control.Name == box->objectName())
            return CodePageOf(memo->Font.Charset);
    }
    return SystemAnsiCodePage();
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
            const QRect place = PlaceOf(box, row.line, row.start + i);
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
