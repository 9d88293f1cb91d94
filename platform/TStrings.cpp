#include "TStrings.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

TStrings::TStrings(QPlainTextEdit* editor)
    : editor(editor)
{
}

void TStrings::Clear()
{
    editor->clear();
    count = 0;
}

void TStrings::Add(const QString& line)
{
    AddStrings({line});
}

// The document always holds one block more than there are lines: the empty
// one after the last line break.
void TStrings::AddStrings(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    QTextCursor cursor(editor->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    count += int(lines.size());
}

int TStrings::Count() const
{
    return count;
}

QString TStrings::operator[](int index) const
{
    return editor->document()->findBlockByNumber(index).text();
}

QString TStrings::Text() const
{
    return editor->toPlainText();
}
