#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The states of a media device; mpNotReady when no device is open.
enum TMPModes { mpNotReady, mpStopped, mpPlaying, mpPaused };

// One open track in the style of the desktop's media control interface, on
// the system's engine: a GStreamer playbin (gstreamer/) or Windows' MCI
// (mci/), each behind the device's Engine. Opening waits until the track is
// stopped at its start and its sound is known to be playable; play and
// resume cue the track and return while it plays. Positions and lengths are
// in milliseconds.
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
    bool CanPlay() const;
    qint64 Length() const;
    qint64 Position() const;
    TMPModes Mode() const;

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
    // playing takes real time. MCI plays through the system's output only and
    // takes no name.
    static void SetAudioSink(const QString& factoryName);

private:
    // The engine's side of the device, declared by its backend (DeviceEngine.h).
    class Engine;
    std::unique_ptr<Engine> engine;
};
