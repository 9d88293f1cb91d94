#pragma once

#include <QString>
#include <QStringList>

class QPlainTextEdit;

// The lines of a text box, one paragraph each.
class TStrings
{
public:
    explicit TStrings(QPlainTextEdit* editor);

    void Clear();
    void Add(const QString& line);
    // Appends many lines in one update of the box.
    void AddStrings(const QStringList& lines);
    int Count() const;
    QString operator[](int index) const;
    // The lines, each followed by a line break.
    QString Text() const;

private:
    QPlainTextEdit* editor;
    int count = 0;
};
