#pragma once

#include "MediaDevice.h"

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

typedef struct _GstBus GstBus;
typedef struct _GstElement GstElement;

// A media device on a GStreamer playbin that picks its demuxer and decoder
// from the file's content. Opening waits until the track's streams are known
// and a decoder for its sound is found; the end of a play reaches the device's
// thread as a queued call.
class MediaDevice::Engine
{
public:
    Engine(MediaDevice& device, const QString& fileName);
    ~Engine();

    bool CanPlay() const { return canPlay; }
    qint64 Length() const { return length; }
    qint64 Position() const;
    TMPModes Mode() const { return mode; }

    bool Play();
    bool Pause();
    bool Resume();
    void Stop();
    void SeekToStart();
    void SeekToEnd();
    QString TakePlayFailure();

    static void SetAudioSink(const QString& factoryName);

private:
    struct PipelineRelease
    {
        void operator()(GstElement* pipeline) const;
    };
    struct BusRelease
    {
        void operator()(GstBus* bus) const;
    };

    void MakePipeline();
    void ListenForPlayEnd();
    bool StartPlaying();
    bool Cue();
    void Release();
    void DropOutput();
    QString EngineFailure();
    void RequestNotify();
    void FinishNotify();
    void PlayEnded(int generation, bool atTrackEnd);

    MediaDevice& device;
    // The track as opened, so that a play that fails can check it anew.
    QString fileName;
    QString uri;
    std::unique_ptr<GstElement, PipelineRelease> pipeline;
    std::unique_ptr<GstBus, BusRelease> bus;
    TMPModes mode = mpNotReady;
    bool hasOutput = false;
    bool canPlay = false;
    qint64 length = 0;
    // Where a device that is not playing stands, and whether that is the end.
    qint64 position = 0;
    bool atEnd = false;
    bool notifyPending = false;
    QString playFailure;
    // The first error the engine reported since the last start of a play,
    // written on the engine's threads.
    std::mutex engineFailureLock;
    QString engineFailure;
    // Counts the commands that end a play, so that an end of stream reported
    // by the engine before such a command is not taken for a later one.
    std::atomic<int> playGeneration = 0;
};
