/*
 * Holds the lines of a text and calls changed after each change, once the new lines are in place.
 */
#include "TStrings.h"

TStrings::TStrings(std::function<void()> changed)
    : changed(std::move(changed))
{
}

void TStrings::Clear()
{
    lines.clear();
    changed();
}

void TStrings::Add(const QString& line)
{
    lines.append(line);
    changed();
}

void TStrings::AddStrings(const QStringList& more)
{
    if (more.isEmpty())
        return;
    lines.append(more);
    changed();
}

QString TStrings::Text() const
{
    // One line break per line is counted too: "ab" and "c" need 2 + 3 = 5.
    qsizetype size = lines.size();
    for (const QString& line : lines)
        size += line.size();
    QString text;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    return text;
}
