#pragma once

#include "MediaDevice.h"

#include <QString>

#include <functional>

// A media device on Windows' Media Control Interface: the track opened as an
// "mpegvideo" device (DirectShow's, which plays Windows Media Audio), its
// state asked of MCI, the end of a play notified by MCI to a message-only
// window on the thread that opened the device. Error texts are MCI's own.
class MediaDevice::Engine
{
public:
    Engine(MediaDevice& device, const QString& fileName);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    bool CanPlay() const { return canPlay; }
    qint64 Length() const { return length; }
    qint64 Position() const;
    TMPModes Mode() const;

    bool Play();
    bool Pause();
    bool Resume();
    void Stop();
    void SeekToStart();
    void SeekToEnd();
    QString TakePlayFailure();

    // MCI plays through the system's sound output; there is no sink to choose.
    static void SetAudioSink(const QString&) { }

private:
    void Release();
    void Notified(quintptr flags);
    void Notify();

    MediaDevice& device;
    // What the window that MCI notifies calls, with how the command ended (its
    // MCI_NOTIFY_ flags); the HWND, and the MCI device; 0 when none.
    std::function<void(quintptr)> notified;
    quintptr window = 0;
    uint id = 0;
    bool canPlay = false;
    qint64 length = 0;
    // Whether the device stands at the end of the track: a play ran to it, or a
    // seek went there.
    bool atEnd = false;
    // What ended the last play when MCI notified its failure; taken once.
    QString playFailure;
};
