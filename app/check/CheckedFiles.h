#pragma once

#include <vector>

class TBitBtn;
class TForm;
class TMemo;

// The course's content files in the order of the README's table, each with
// the screen and the box that show it. Reached through functions, as the
// screens exist only once they are made.
enum class FileUse { Text, AnswerKey, Track };

struct CheckedFile
{
    const char* path;
    const char* screen;
    const char* box;
    FileUse use;
    TForm* (*form)();
    // The box the file fills; none for the track.
    TMemo* (*memo)();
    // For an answer key: the screen with the answer fields it answers, and
    // the button that reads it, where one does (a task's "Results").
    TForm* (*fieldsForm)() = nullptr;
    TBitBtn* (*readButton)() = nullptr;
};

const std::vector<CheckedFile>& CheckedFiles();
