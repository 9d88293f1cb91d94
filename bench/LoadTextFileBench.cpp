// Throughput of reading content files: the line splitting of LoadTextFile
// beside a plain read of the same file, and filling a text box.
#include "CodePages.h"
#include "LayoutReader.h"
#include "LoadTextFile.h"
#include "TMemo.h"
#include "TTextFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

constexpr qint64 MiB = 1024 * 1024;
constexpr int Runs = 5;

// The empty entry gives an empty line when a line holds one sentence, and a doubled space inside a
// paragraph.
const QByteArray Sentences[] = {
    "The President is elected every four years by the Electoral College.",
    "Congress has two chambers: the Senate and the House of Representatives.",
    "",
    "Nine justices sit on the Supreme Court; they are appointed for life.",
};

// Writes CR LF ended lines of about size bytes in all: short lines of prose
// and empty lines, or paragraphs of several sentences.
void WriteLines(const QString& path, qint64 size, int sentencesPerLine)
{
    QByteArray block;
    // The block ends on the first whole line that brings it to 1 MiB, so repeating it never cuts a
    // line. The sentence count runs on across lines: at one per line the four entries take turns,
    // at eight per line each line holds the same two rounds of them.
    for (int sentence = 0; block.size() < MiB;) {
        for (int i = 0; i < sentencesPerLine; ++i, ++sentence)
            block += Sentences[sentence % 4] + ' ';
        block.chop(1);
        block += "\r\n";
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // Whole blocks are written, so the file passes size by less than one block: 100 MiB becomes
    // 100 blocks of slightly over 1 MiB.
    for (qint64 written = 0; written < size; written += block.size())
        file.write(block);
}

// The file has no line ending, so a reader meets the end of the file while still inside its one
// line.
void WriteOneLine(const QString& path, qint64 size)
{
    const QByteArray block(MiB, 'x');
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (qint64 written = 0; written < size; written += block.size())
        file.write(block);
}

// The best time of a few runs, in seconds.
double BestOf(const std::function<void()>& work)
{
    // Far above a real run's time, so the first run replaces it; the minimum leaves out runs
    // slowed by other work.
    double best = 1e9;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

// Reads the file through a buffer of the size TTextFile reads at a time.
qint64 PlainRead(const QString& path)
{
    const int file = open(QFile::encodeName(path).constData(), O_RDONLY);
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (ssize_t count; (count = read(file, buffer.data(), buffer.size())) > 0;)
        total += count;
    close(file);
    return total;
}

qint64 WholeFileRead(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll().size();
}

// Adds up the sizes of the parts without joining them, so a 100 MiB line is not gathered here; a
// line's end counts as one.
qint64 SplitLines(const QString& path)
{
    TTextFile file(path);
    qint64 total = 0;
    while (!file.Eof()) {
        bool ended = false;
        total += file.ReadLinePart(ended).size();
        total += ended;
    }
    file.Close();
    return total;
}

qint64 SplitAndDecodeLines(const QString& path)
{
    TTextFile file(path);
    QStringList lines;
    while (!file.Eof()) {
        bool ended = false;
        lines.append(DecodeCodePage(file.ReadLinePart(ended), CodePage::Windows1252));
        // Windows-1252 has one byte per character, so parts can be decoded separately and then
        // joined. The loop tests ended alone, so ReadLinePart has to set it at the end of a file
        // without a line ending.
        while (!ended)
            lines.last() += DecodeCodePage(file.ReadLinePart(ended), CodePage::Windows1252);
    }
    file.Close();
    return lines.size();
}

void CompareWithPlainRead(const char* title, const QString& path)
{
    const double size = QFileInfo(path).size() / double(MiB);
    const double plain = BestOf([&] { PlainRead(path); });
    const double whole = BestOf([&] { WholeFileRead(path); });
    const double split = BestOf([&] { SplitLines(path); });
    const double decoded = BestOf([&] { SplitAndDecodeLines(path); });
    std::printf("%s (%.0f MiB)\n", title, size);
    std::printf("  plain read, 64 KiB at a time      %6.0f MiB/s\n", size / plain);
    std::printf("  plain read of the whole file      %6.0f MiB/s\n", size / whole);
    // The size cancels out of the ratio of two speeds, which leaves the times inverted: a plain
    // read of 0.02 s beside a split of 0.04 s gives 0.50, just on target.
    std::printf("  line splitting                    %6.0f MiB/s  (%.2f of the 64 KiB read, %.2f of the whole-file read;"
                " target at least 0.50)\n", size / split, plain / split, whole / split);
    std::printf("  splitting and decoding to lines   %6.0f MiB/s\n", size / decoded);
}

void FillTextBox(const char* title, const QString& path)
{
    TMemo box(nullptr);
    LayoutReader reader(QJsonObject{{"Font", QJsonObject{{"Name", "MS Sans Serif"}, {"Height", 25}}},
                                    {"ScrollBars", "ssVertical"}},
                        QStringLiteral("bench box"));
    box.Load(reader, TFont{});
    box.resize(657, 521);
    box.show();
    // Handles the events that showing and resizing the box left pending, so that they are not
    // counted in the first run.
    QApplication::processEvents();
    double load = 1e9;
    double shown = 1e9;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        LoadTextFile(&box, path);
        load = std::min(load, timer.nsecsElapsed() / 1e6);
        // Painting into a pixmap makes the box draw the new text now. The timer is not restarted,
        // so the second figure includes the load.
        box.grab();
        shown = std::min(shown, timer.nsecsElapsed() / 1e6);
    }
    std::printf("Filling a text box with %.0f MiB of %s (%d lines)\n", QFileInfo(path).size() / double(MiB),
                title, box.Lines->Count());
    std::printf("  LoadTextFile                      %6.0f ms  (target under 200 ms)\n", load);
    std::printf("  until first painted               %6.0f ms\n", shown);
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, which picks the platform plugin; a
    // platform the caller named is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Deletes the four files, about 220 MiB, when main returns.
    QTemporaryDir folder;
    const QString lines = folder.filePath("lines.txt");
    const QString oneLine = folder.filePath("one line.txt");
    const QString shortLines = folder.filePath("short lines.txt");
    const QString paragraphs = folder.filePath("paragraphs.txt");
    WriteLines(lines, 100 * MiB, 1);
    WriteOneLine(oneLine, 100 * MiB);
    WriteLines(shortLines, 10 * MiB, 1);
    WriteLines(paragraphs, 10 * MiB, 8);

    CompareWithPlainRead("Ordinary lines", lines);
    CompareWithPlainRead("One line", oneLine);
    FillTextBox("short lines", shortLines);
    FillTextBox("paragraphs", paragraphs);
    return 0;
}
