#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class TForm;

// The error boxes the course would show, recorded in place of the box in
// the order they come. A box that comes while the screens are made is kept
// with the screen being made.
class CourseBoxes
{
public:
    // Replaces the course's error box with this record from now on.
    void Record();
    // The screens are made: later boxes come from clicks.
    void StartUpDone() { startingUp = false; }

    // The boxes that came while the screen was made.
    QStringList WhileMaking(const TForm* screen) const;
    QStringList AtStartUp() const;
    // The boxes that came after the first count of them.
    qsizetype Count() const { return boxes.size(); }
    QStringList Since(qsizetype count) const;

private:
    struct Box
    {
        const TForm* making;
        QString text;
    };
    std::vector<Box> boxes;
    bool startingUp = true;
};
