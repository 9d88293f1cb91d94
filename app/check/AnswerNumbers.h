#pragma once

#include <QList>
#include <QStringList>

#include <optional>

// How an answer key numbers its answers against the answer fields of its
// screen. An answer starts with its number and a closing parenthesis, "1)",
// as the numbers beside the fields read ("(1)" and "1." are taken too); a
// second column of answers stands after a tab or a wide gap on the same
// lines. The numbers run down the first column, then down the next.
struct AnswerNumbering
{
    int answers = 0;
    int fields = 0;
    QList<int> missing;
    QList<int> repeated;
    // Numbers above the number of fields: they have no field to go with.
    QList<int> withoutField;
    // The first number that comes after a higher one, and that higher one.
    std::optional<std::pair<int, int>> outOfOrder;
    // Lines with words but no number, counted from one.
    QList<int> unnumberedLines;

    bool Matches() const
    {
        return answers == fields && missing.isEmpty() && repeated.isEmpty() && withoutField.isEmpty() && !outOfOrder;
    }
};

AnswerNumbering NumberAnswers(const QStringList& lines, int fields);
