#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The lines of a text box, one paragraph each. Every change is reported to
// the box once, however many lines it adds.
class TStrings
{
public:
    explicit TStrings(std::function<void()> changed);

    void Clear();
    void Add(const QString& line);
    void AddStrings(const QStringList& lines);
    int Count() const { return int(lines.size()); }
    const QString& operator[](int index) const { return lines.at(index); }
    // The lines, each followed by a line break.
    QString Text() const;

private:
    QStringList lines;
    std::function<void()> changed;
};
