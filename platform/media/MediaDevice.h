#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

typedef struct _GstBus GstBus;
typedef struct _GstElement GstElement;

// The states of a media device; mpNotReady when no device is open.
enum TMPModes { mpNotReady, mpStopped, mpPlaying, mpPaused };

// One open track in the style of the desktop's media control interface, on a
// GStreamer playbin that picks its demuxer and decoder from the file's
// content. Opening waits until the track's streams are known and a decoder
// for its sound is found; play and resume cue the track and return while it
// plays. Positions and lengths are in
// milliseconds.
//
// A play asks for a notification: OnNotify runs, as a posted event on the
// thread that opened the device, when that play ends at the end of the track,
// is cut off by a stop or a seek, is superseded by a later play or resume, or
// fails (the track or the sound output failing while it plays).
class MediaDevice : public QObject
{
    Q_OBJECT

public:
    // Opens the track at a path relative to the current directory, with
    // backslashes or slashes as folder separators, and waits until it is
    // stopped at its start; raises EMCIDeviceError if it cannot be played.
    explicit MediaDevice(const QString& fileName);
    // Stops any sound and releases the engine.
    ~MediaDevice() override;

    // Whether the track has sound to play; a device that cannot play refuses Play.
    bool CanPlay() const { return canPlay; }
    qint64 Length() const { return length; }
    qint64 Position() const;
    TMPModes Mode() const { return mode; }

    // Each returns false when the device refuses the command. Play raises
    // EMCIDeviceError when the track cannot be played (changed or deleted
    // since the open, with the text the open gives) or no sound output opens.
    // A play that fails lets its sound output go, so that the next play looks
    // for one anew: a sound server that restarted is found again.
    bool Play();
    bool Pause();
    bool Resume();
    // These leave the device stopped, where it was, at the start or at the end.
    void Stop();
    void SeekToStart();
    void SeekToEnd();

    std::function<void()> OnNotify;
    // The engine's text for the failure that ended the last play, once: empty
    // when no play failed since it was last taken.
    QString TakePlayFailure();

    // The GStreamer audio sink, by factory name, for every device that plays
    // from now on ("fakesink" for tests); empty for the desktop's sound
    // servers (OpenAudioOutput). A sink that can keep to the clock does, so
    // playing takes real time.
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
