/*
 * Finds the numbers in an answer key's lines and compares them with the run from 1 to the count of
 * fields. Each number is kept with its line and its column, as the lines are read across while the
 * answers are meant to run downwards. Counting comes first and needs no order; the numbers are
 * then sorted by column for the check of their sequence.
 */
#include "AnswerNumbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace {

struct Numbered
{
    int column = 0;
    int line = 0;
    int number = 0;
};

// A number in a line: at its start "1)", "(1)" or "1."; after a tab or a gap
// of two spaces "1)" or "(1)".
QList<Numbered> NumbersIn(const QString& line, int lineIndex)
{
    // The dot form needs a space after it, so "1. text" is a number and "1.5" is not.
    static const QRegularExpression first(QStringLiteral("^\\s*(?:\\(?(\\d{1,3})\\)|(\\d{1,3})\\.(?=\\s))"));
    static const QRegularExpression later(QStringLiteral("(?:\\t| {2,})\\s*\\(?(\\d{1,3})\\)"));
    QList<Numbered> found;
    qsizetype from = 0;
    if (const QRegularExpressionMatch match = first.match(line); match.hasMatch()) {
        const QString digits = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        found.append({0, lineIndex, digits.toInt()});
        // The search goes on after the first number, or a number behind a leading tab would be
        // found twice.
        from = match.capturedEnd();
    }
    for (QRegularExpressionMatchIterator matches = later.globalMatch(line, from); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        found.append({int(found.size()), lineIndex, match.captured(1).toInt()});
    }
    return found;
}

} // namespace

AnswerNumbering NumberAnswers(const QStringList& lines, int fields)
{
    AnswerNumbering result;
    result.fields = fields;
    QList<Numbered> numbers;
    for (int i = 0; i < lines.size(); ++i) {
        const QList<Numbered> inLine = NumbersIn(lines[i], i);
        if (inLine.isEmpty() && !lines[i].trimmed().isEmpty())
            result.unnumberedLines.append(i + 1);
        numbers.append(inLine);
    }
    result.answers = int(numbers.size());

    std::map<int, int> seen;
    for (const Numbered& numbered : numbers)
        ++seen[numbered.number];
    for (const auto& [number, times] : seen) {
        if (times > 1)
            result.repeated.append(number);
        if (number > fields || number < 1)
            result.withoutField.append(number);
    }
    for (int number = 1; number <= fields; ++number) {
        if (!seen.contains(number))
            result.missing.append(number);
    }

    // Two lines with 1 and 3, then 2 and 4, are read as 1, 3, 2, 4 and sorted by column into 1, 2,
    // 3, 4.
    std::stable_sort(numbers.begin(), numbers.end(), [](const Numbered& a, const Numbered& b) {
        return std::pair(a.column, a.line) < std::pair(b.column, b.line);
    });
    for (qsizetype i = 1; i < numbers.size() && !result.outOfOrder; ++i) {
        if (numbers[i].number < numbers[i - 1].number)
            result.outOfOrder = std::pair(numbers[i].number, numbers[i - 1].number);
    }
    return result;
}
