#include "DeviceEngine.h"
#include "EMCIDeviceError.h"
#include "TrackProbeAhead.h"

#include <QDir>
#include <QUrl>

#include <utility>

#include <windows.h>

#include <mmsystem.h>

namespace {

const wchar_t* const WindowClass = L"CapitolMediaNotify";

// MCI's text for an error code, or "Unknown error code" where it has none.
QString ErrorText(MCIERROR error)
{
    wchar_t text[MAXERRORLENGTH] = {};
    if (mciGetErrorStringW(error, text, MAXERRORLENGTH) && text[0])
        return QString::fromWCharArray(text);
    return QStringLiteral("Unknown error code");
}

HWND Window(quintptr window)
{
    return reinterpret_cast<HWND>(window);
}

// MCI posts its notifications, so they come through the thread's event loop.
LRESULT CALLBACK NotifyProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MM_MCINOTIFY) {
        if (auto* notified = reinterpret_cast<std::function<void(quintptr)>*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
            (*notified)(quintptr(wParam));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A window that only receives messages, of a class registered once per process.
HWND MakeNotifyWindow()
{
    static const bool registered = [] {
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = NotifyProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = WindowClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    if (!registered)
        return nullptr;
    return CreateWindowExW(0, WindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
}

MCIERROR Send(uint id, UINT command, DWORD_PTR flags, void* parameters)
{
    return mciSendCommandW(id, command, flags, reinterpret_cast<DWORD_PTR>(parameters));
}

// A command that takes no parameters but the callback, which it does not use.
MCIERROR Send(uint id, UINT command, DWORD_PTR flags)
{
    MCI_GENERIC_PARMS none = {};
    return Send(id, command, flags, &none);
}

// An item of the device's status; false when the device does not give it.
bool Status(uint id, DWORD item, DWORD_PTR& value)
{
    MCI_STATUS_PARMS status = {};
    status.dwItem = item;
    if (Send(id, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, &status) != 0)
        return false;
    value = status.dwReturn;
    return true;
}

} // namespace

// The device type is named, as the system's choice by extension may not
// know the track's; MCI resolves the path itself, so it is passed whole.
MediaDevice::Engine::Engine(MediaDevice& device, const QString& fileName)
    : device(device)
    , notified([this](quintptr flags) { Notified(flags); })
{
    const QString path = QDir::toNativeSeparators(QUrl(TakeProbedTrack(fileName).uri).toLocalFile());
    const HWND notifyWindow = MakeNotifyWindow();
    if (!notifyWindow)
        throw EMCIDeviceError(QStringLiteral("The media device has no window for its notifications"));
    window = reinterpret_cast<quintptr>(notifyWindow);
    SetWindowLongPtrW(notifyWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&notified));

    MCI_OPEN_PARMSW open = {};
    open.lpstrDeviceType = L"mpegvideo";
    open.lpstrElementName = reinterpret_cast<const wchar_t*>(path.utf16());
    MCIERROR error = Send(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT, &open);
    if (error == 0) {
        id = open.wDeviceID;
        MCI_SET_PARMS format = {};
        format.dwTimeFormat = MCI_FORMAT_MILLISECONDS;
        error = Send(id, MCI_SET, MCI_SET_TIME_FORMAT | MCI_WAIT, &format);
    }
    if (error != 0) {
        Release();
        throw EMCIDeviceError(ErrorText(error));
    }
    MCI_GETDEVCAPS_PARMS capability = {};
    capability.dwItem = MCI_GETDEVCAPS_CAN_PLAY;
    canPlay = Send(id, MCI_GETDEVCAPS, MCI_GETDEVCAPS_ITEM | MCI_WAIT, &capability) == 0
        && LOWORD(capability.dwReturn) != 0;
    DWORD_PTR milliseconds = 0;
    if (Status(id, MCI_STATUS_LENGTH, milliseconds))
        length = qint64(milliseconds);
}

MediaDevice::Engine::~Engine()
{
    Release();
}

// Closing the device stops its sound; a notification it posts on the way
// goes with the window.
void MediaDevice::Engine::Release()
{
    if (id != 0)
        Send(id, MCI_CLOSE, MCI_WAIT);
    id = 0;
    if (window != 0)
        DestroyWindow(Window(window));
    window = 0;
}

qint64 MediaDevice::Engine::Position() const
{
    DWORD_PTR milliseconds = 0;
    if (atEnd || !Status(id, MCI_STATUS_POSITION, milliseconds))
        return atEnd ? length : 0;
    return length > 0 ? qMin(qint64(milliseconds), length) : qint64(milliseconds);
}

TMPModes MediaDevice::Engine::Mode() const
{
    DWORD_PTR mode = 0;
    if (!Status(id, MCI_STATUS_MODE, mode))
        return mpStopped;
    switch (LOWORD(mode)) {
    case MCI_MODE_PLAY:
        return mpPlaying;
    case MCI_MODE_PAUSE:
        return mpPaused;
    default:
        return mpStopped;
    }
}

// A device that plays already plays on, and a paused one resumes: a second
// play would leave DirectShow's device two waits for one end of play. A play
// that does not start raises MCI's reason, since the learner hears nothing.
bool MediaDevice::Engine::Play()
{
    if (!canPlay)
        return false;
    // A play from the end of the track has nothing to play and ends at once.
    if (atEnd) {
        QMetaObject::invokeMethod(
            &device, [this] { Notify(); }, Qt::QueuedConnection);
        return true;
    }
    switch (Mode()) {
    case mpPlaying:
        return true;
    case mpPaused:
        return Resume();
    default:
        break;
    }
    MCI_PLAY_PARMS play = {};
    play.dwCallback = DWORD_PTR(window);
    if (const MCIERROR error = Send(id, MCI_PLAY, MCI_NOTIFY, &play))
        throw EMCIDeviceError(ErrorText(error));
    return true;
}

bool MediaDevice::Engine::Pause()
{
    return Mode() == mpPlaying && Send(id, MCI_PAUSE, MCI_WAIT) == 0;
}

bool MediaDevice::Engine::Resume()
{
    MCI_GENERIC_PARMS resume = {};
    resume.dwCallback = DWORD_PTR(window);
    return Mode() == mpPaused && Send(id, MCI_RESUME, MCI_NOTIFY, &resume) == 0;
}

void MediaDevice::Engine::Stop()
{
    Send(id, MCI_STOP, MCI_WAIT);
}

void MediaDevice::Engine::SeekToStart()
{
    MCI_SEEK_PARMS seek = {};
    Send(id, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, &seek);
    atEnd = false;
}

// Not every MCI device seeks to the end (DirectShow's under Wine does not);
// a stopped device that stands at the end plays nothing, so the end is kept
// here.
void MediaDevice::Engine::SeekToEnd()
{
    Stop();
    atEnd = true;
}

QString MediaDevice::Engine::TakePlayFailure()
{
    return std::exchange(playFailure, {});
}

// A play that ran to its end leaves the device stopped at the end; one that
// MCI gave up on is reported, as MCI says no more than that it failed.
void MediaDevice::Engine::Notified(quintptr flags)
{
    if ((flags & MCI_NOTIFY_SUCCESSFUL) && Mode() == mpStopped)
        atEnd = true;
    if (flags & MCI_NOTIFY_FAILURE)
        playFailure = QStringLiteral("The media device stopped playing the track because of an error");
    Notify();
}

void MediaDevice::Engine::Notify()
{
    if (device.OnNotify)
        device.OnNotify();
}
