#pragma once

#include "CodePages.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// The lines of a text box, one paragraph each, held as the bytes of the
// box's code page, each line followed by an LF (no line holds one). The
// bytes lie in blocks of BlockBytes, but the first starts at a page and
// doubles as the lines need it, so a short text costs little more than its
// own size and a long one no copy of more than a block; a failed allocation
// (std::bad_alloc) leaves every byte added before it.
// Lines are decoded when they are asked for, whole or in part. Every change is
// reported to the box once, however many lines it adds; between BeginUpdate
// and EndUpdate, once at the end.
class TStrings
{
public:
    // The size of a full storage block: a line's bytes may lie in two of them.
    static constexpr qsizetype BlockBytes = 1 << 20;

    explicit TStrings(std::function<void()> changed);

    void SetCodePage(CodePage page) { codePage = page; }

    void Clear();
    void Add(const QString& line);
    void AddStrings(const QStringList& lines);
    // Adds a line of the code page's bytes; AddBytesToLast adds more bytes to the
    // last line, for a line read in parts.
    void AddBytes(QByteArrayView bytes);
    void AddBytesToLast(QByteArrayView bytes);
    void BeginUpdate();
    void EndUpdate();

    int Count() const { return count; }
    QString operator[](int index) const { return Part(index, 0, Length(index)); }
    // The number of characters of a line, and a part of it.
    qsizetype Length(int index) const;
    QString Part(int index, qsizetype from, qsizetype length) const;
    // The lines, each followed by a line break.
    QString Text() const;

    // Places in Text() without making it: every character is one byte of the
    // code page, so the text is the bytes as they are stored.
    qsizetype TextLength() const { return size; }
    QString TextPart(qsizetype from, qsizetype length) const;
    qsizetype LineStart(int index) const { return SpanOf(index).start; }
    // The line an offset in the text falls in, a line's break counted as its
    // own; the last line for an offset beyond the text.
    int LineAt(qsizetype offset) const;

private:
    // Where a line starts and how long it is, in the bytes.
    struct Span
    {
        qsizetype start = 0;
        qsizetype length = 0;
    };

    // A line from which lines are found by their LFs: every LinesPerMark-th
    // line and each line that starts more than MarkBytes after the last mark.
    struct Mark
    {
        int line = 0;
        qsizetype start = 0;
    };

    Span SpanOf(int index) const;
    qsizetype FindLf(qsizetype from) const;
    QString Decode(qsizetype start, qsizetype length) const;
    void Append(QByteArrayView bytes);
    void MakeRoom(qsizetype wanted);
    // The bytes the blocks have room for: the full blocks and the last one.
    qsizetype Capacity() const;
    void Changed();

    std::vector<std::unique_ptr<char[]>> blocks;
    qsizetype lastBlockBytes = 0;
    qsizetype size = 0;
    int count = 0;
    std::vector<Mark> marks;
    CodePage codePage = CodePage::Windows1252;
    int updating = 0;
    bool changedWhileUpdating = false;
    std::function<void()> changed;
};
