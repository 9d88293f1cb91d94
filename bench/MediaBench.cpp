// The listening track on the media device: how long opening it takes, and how
// much processor time one second of playing it costs. Sound goes to the fake
// audio sink, kept to the clock, so playing takes real time.
#include "MediaDevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <sys/resource.h>

#include <cstdio>

namespace {

const QString Track = QStringLiteral("poslech\\14 Stopa 14.wma");
constexpr int LaterOpens = 20;
constexpr int PlaySeconds = 5;
constexpr double OpenTargetMs = 150;
constexpr double CpuTargetPercent = 3;

double Seconds(const timeval& time)
{
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

double OpenMilliseconds(int times)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < times; ++i)
        MediaDevice device(Track);
    return double(timer.nsecsElapsed()) / 1e6 / times;
}

const char* Verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // The bundled content lies in the source tree, beside this file's folder.
    if (!QDir::setCurrent(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../content")))) {
        std::fprintf(stderr, "no bundled content beside %s\n", __FILE__);
        return 1;
    }
    MediaDevice::SetAudioSink(QStringLiteral("fakesink"));
    try {
        // The program's one open, which also starts the media engine.
        const double firstOpen = OpenMilliseconds(1);
        const double laterOpen = OpenMilliseconds(LaterOpens);

        MediaDevice device(Track);
        device.Play();
        const double processorBefore = ProcessorSeconds();
        QElapsedTimer timer;
        timer.start();
        QThread::sleep(PlaySeconds);
        const double playedSeconds = double(timer.nsecsElapsed()) / 1e9;
        const double cpuPercent = (ProcessorSeconds() - processorBefore) / playedSeconds * 100;

        std::printf("open of the track, first in the process:  %7.1f ms  (target < %.0f ms: %s)\n", firstOpen,
                    OpenTargetMs, Verdict(firstOpen < OpenTargetMs));
        std::printf("open of the track, engine already started: %6.1f ms  (mean of %d)\n", laterOpen, LaterOpens);
        std::printf("playing: %.1f s of wall time, position %.1f s of %.1f s\n", playedSeconds,
                    double(device.Position()) / 1000, double(device.Length()) / 1000);
        std::printf("processor time per second of playback:      %5.2f %% of one core  (target < %.0f %%: %s)\n",
                    cpuPercent, CpuTargetPercent, Verdict(cpuPercent < CpuTargetPercent));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "the track could not be played: %s\n", error.what());
        return 1;
    }
    return 0;
}
