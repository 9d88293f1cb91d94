// The time to show a reading screen's text box filled with one line of
// 100 MiB without a space, and to move to its end, beside the same box
// showing one short line; and the peak memory of the process.
#include "FormLayout.h"
#include "LoadTextFile.h"
#include "TMemo.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr qint64 MiB = 1024 * 1024;

// A box of the first reading screen's size and look.
std::unique_ptr<TMemo> ReadingBox()
{
    auto box = std::make_unique<TMemo>(nullptr);
    box->Load(ReadControlProperties<TMemoProperties>(
        QJsonObject{{"Font", QJsonObject{{"Name", "Arial"}, {"Height", 33}, {"Style", QJsonArray{"fsBold"}}}},
                    {"ScrollBars", "ssVertical"}},
        QStringLiteral("bench box")));
    box->resize(961, 569);
    return box;
}

// Milliseconds to load the file, show the box and paint it, then to go to
// the end of the text and paint again.
void Measure(const char* title, const QString& path)
{
    auto box = ReadingBox();
    QElapsedTimer timer;
    timer.start();
    LoadTextFile(box.get(), path);
    const double loaded = timer.nsecsElapsed() / 1e6;
    box->show();
    box->grab();
    const double shown = timer.nsecsElapsed() / 1e6;
    QKeyEvent toEnd(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(box.get(), &toEnd);
    box->grab();
    const double atEnd = timer.nsecsElapsed() / 1e6 - shown;
    std::printf("%-28s loaded %8.1f ms, loaded and shown %8.1f ms, end of text shown %6.1f ms\n", title, loaded, shown,
                atEnd);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    QFile longLine(folder.filePath("long.txt"));
    longLine.open(QIODevice::WriteOnly);
    const QByteArray block(MiB, 'w');
    for (int i = 0; i < 100; ++i)
        longLine.write(block);
    longLine.close();
    QFile shortLine(folder.filePath("short.txt"));
    shortLine.open(QIODevice::WriteOnly);
    shortLine.write("The President is elected every four years.\r\n");
    shortLine.close();

    Measure("one short line", shortLine.fileName());
    Measure("100 MiB line without spaces", longLine.fileName());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory %.0f MiB\n", usage.ru_maxrss / 1024.0);
}
