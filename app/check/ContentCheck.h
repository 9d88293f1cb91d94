#pragma once

#include <QDir>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

struct CheckedFile;
class TForm;

// Something on a screen that a teacher should look at, in the screen's
// coordinates: a box or the player, the edge below which a box cuts its text
// off, the characters that show otherwise than written.
struct Mark
{
    QRect area;
    // Where the text is cut off; negative when it is not.
    int cutAt = -1;
    std::vector<QRect> characters;
    QString label;
};

// What the check found of one file: the report's lines for it, how many of
// them are problems, and the marks on its screen.
struct FileReport
{
    const CheckedFile* file = nullptr;
    TForm* screen = nullptr;
    QStringList lines;
    int problems = 0;
    std::vector<Mark> marks;

    void Say(const QString& line);
    void Problem(const QString& line);
    void Detail(const QString& line);
};

struct ContentReport
{
    std::vector<FileReport> files;
    // The error boxes of start-up, in the order the course shows them.
    QStringList startUpBoxes;

    int Problems() const;
    // Whether the screen has a problem of any file it shows.
    bool HasProblem(const TForm* screen) const;
};

// Makes the course's screens in the current folder as the course makes them,
// with the error box recorded, shows each file's screen as a learner opens
// it (and reads each answer key by its button), and checks every file.
// Paths in commands are written for a shell in commandFolder.
ContentReport CheckContent(const QDir& commandFolder);
