#include "AudioOutput.h"
#include "DeviceEngine.h"
#include "EMCIDeviceError.h"
#include "MediaEngine.h"
#include "TrackProbeAhead.h"

#include <cstring>
#include <utility>

namespace {

// playbin's flag for its sound streams: nothing else of a track is decoded or shown.
constexpr guint PlayAudioOnly = 1u << 1;

QString& AudioSinkFactory()
{
    static QString name;
    return name;
}

// Waits until a state change has completed; false if it failed or took too long.
bool Settle(GstElement* pipeline)
{
    const GstStateChangeReturn result = gst_element_get_state(pipeline, nullptr, nullptr, CommandTimeout);
    return result == GST_STATE_CHANGE_SUCCESS || result == GST_STATE_CHANGE_NO_PREROLL;
}

bool ChangeState(GstElement* pipeline, GstState state, bool wait)
{
    if (gst_element_set_state(pipeline, state) == GST_STATE_CHANGE_FAILURE)
        return false;
    return !wait || Settle(pipeline);
}

// The engine's text for an error, said to come from the sound output where an
// audio sink raised it: the sink's own text names only the call that failed.
QString ErrorText(GstMessage* message)
{
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    QString text = EngineErrorText(error);
    g_clear_error(&error);
    const GstObject* source = GST_MESSAGE_SRC(message);
    if (source && GST_IS_ELEMENT(source)) {
        const gchar* klass = gst_element_get_metadata(GST_ELEMENT(source), GST_ELEMENT_METADATA_KLASS);
        if (klass && strstr(klass, "Sink") && strstr(klass, "Audio"))
            text = QStringLiteral("The sound output stopped: %1").arg(text);
    }
    return text;
}

} // namespace

void MediaDevice::Engine::PipelineRelease::operator()(GstElement* pipeline) const
{
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
}

void MediaDevice::Engine::BusRelease::operator()(GstBus* bus) const
{
    gst_object_unref(bus);
}

void MediaDevice::Engine::SetAudioSink(const QString& factoryName)
{
    AudioSinkFactory() = factoryName;
}

MediaDevice::Engine::Engine(MediaDevice& device, const QString& fileName)
    : device(device)
    , fileName(fileName)
{
    const ProbedTrack track = TakeProbedTrack(fileName);
    length = track.contents.length;
    canPlay = track.contents.sound;
    uri = track.uri;
    MakePipeline();
    gst_element_set_state(pipeline.get(), GST_STATE_READY);
    mode = mpStopped;
    ListenForPlayEnd();
}

MediaDevice::Engine::~Engine()
{
    // Going to the null state joins the engine's threads, so no message of
    // this device is posted after the handler is gone.
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    gst_bus_set_sync_handler(bus.get(), nullptr, nullptr, nullptr);
}

void MediaDevice::Engine::MakePipeline()
{
    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    if (!playbin)
        throw EMCIDeviceError(QStringLiteral("The media engine has no playbin element"));
    pipeline.reset(GST_ELEMENT(gst_object_ref_sink(playbin)));
    g_object_set(playbin, "uri", uri.toUtf8().constData(), "flags", PlayAudioOnly, nullptr);
    bus.reset(gst_element_get_bus(playbin));
}

// From now on the bus keeps nothing: the end of a stream, or an error while
// playing, comes back to this device's thread as a posted event. The first
// error's text is kept for the play that it ends or keeps from starting.
void MediaDevice::Engine::ListenForPlayEnd()
{
    while (GstMessage* stale = gst_bus_pop(bus.get()))
        gst_message_unref(stale);
    gst_bus_set_sync_handler(
        bus.get(),
        [](GstBus*, GstMessage* message, gpointer data) {
            auto* engine = static_cast<Engine*>(data);
            const GstMessageType type = GST_MESSAGE_TYPE(message);
            if (type == GST_MESSAGE_ERROR) {
                const QString text = ErrorText(message);
                const std::lock_guard<std::mutex> lock(engine->engineFailureLock);
                if (engine->engineFailure.isEmpty())
                    engine->engineFailure = text;
            }
            if (type == GST_MESSAGE_EOS || type == GST_MESSAGE_ERROR) {
                const int generation = engine->playGeneration;
                const bool atTrackEnd = type == GST_MESSAGE_EOS;
                QMetaObject::invokeMethod(
                    &engine->device, [engine, generation, atTrackEnd] { engine->PlayEnded(generation, atTrackEnd); },
                    Qt::QueuedConnection);
            }
            return GST_BUS_DROP;
        },
        this, nullptr);
}

qint64 MediaDevice::Engine::Position() const
{
    if (atEnd)
        return length;
    gint64 now = 0;
    if (mode != mpPlaying || !gst_element_query_position(pipeline.get(), GST_FORMAT_TIME, &now))
        return position;
    const qint64 milliseconds = now / GST_MSECOND;
    return length > 0 ? qMin(milliseconds, length) : milliseconds;
}

// Prerolls the track at the kept position, ready to play at once.
bool MediaDevice::Engine::Cue()
{
    if (!ChangeState(pipeline.get(), GST_STATE_PAUSED, true))
        return false;
    const auto flags = GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
    return position == 0
        || (gst_element_seek_simple(pipeline.get(), GST_FORMAT_TIME, flags, position * GST_MSECOND)
            && Settle(pipeline.get()));
}

// Keeps the position and lets the audio output go: an audio stream held
// paused for long can start late when it plays again, so a device that does
// not play holds none. The ready state joins the engine's threads, so every
// end of stream still on its way to this thread carries an older generation.
void MediaDevice::Engine::Release()
{
    position = Position();
    gst_element_set_state(pipeline.get(), GST_STATE_READY);
    ++playGeneration;
}

// After a failure the sound output goes altogether: the null state closes
// its connection to the sound server, which a server that died leaves broken,
// and the next play opens an output anew. playbin forgets a track that failed
// to start, so it is given the track again.
void MediaDevice::Engine::DropOutput()
{
    position = Position();
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    g_object_set(pipeline.get(), "uri", uri.toUtf8().constData(), nullptr);
    hasOutput = false;
    ++playGeneration;
}

QString MediaDevice::Engine::EngineFailure()
{
    const std::lock_guard<std::mutex> lock(engineFailureLock);
    return engineFailure.isEmpty() ? EngineErrorText(nullptr) : engineFailure;
}

// The sound output is found on the first play, and looked for again on the
// next play if none opened.
bool MediaDevice::Engine::StartPlaying()
{
    {
        const std::lock_guard<std::mutex> lock(engineFailureLock);
        engineFailure.clear();
    }
    if (!hasOutput) {
        g_object_set(pipeline.get(), "audio-sink", OpenAudioOutput(AudioSinkFactory()), nullptr);
        hasOutput = true;
    }
    return Cue() && ChangeState(pipeline.get(), GST_STATE_PLAYING, false);
}

// A play that does not start finds why: the track is checked as the open
// checks it, which raises the open's error for a track changed or deleted
// since, and then played once more on a sound output looked for anew.
bool MediaDevice::Engine::Play()
{
    if (!canPlay)
        return false;
    // A play from the end of the track has nothing to play and ends at once.
    if (atEnd) {
        RequestNotify();
        FinishNotify();
        return true;
    }
    if (mode != mpPlaying && !StartPlaying()) {
        DropOutput();
        ProbeTrackFile(fileName);
        if (!StartPlaying()) {
            const QString failure = EngineFailure();
            DropOutput();
            throw EMCIDeviceError(failure);
        }
    }
    mode = mpPlaying;
    RequestNotify();
    return true;
}

bool MediaDevice::Engine::Pause()
{
    if (mode != mpPlaying)
        return false;
    Release();
    mode = mpPaused;
    return true;
}

bool MediaDevice::Engine::Resume()
{
    return mode == mpPaused && Play();
}

void MediaDevice::Engine::Stop()
{
    if (mode == mpPlaying)
        Release();
    mode = mpStopped;
    FinishNotify();
}

// The track is cued at its position when it next plays, so a seek only moves
// the position.
void MediaDevice::Engine::SeekToStart()
{
    Stop();
    position = 0;
    atEnd = false;
}

void MediaDevice::Engine::SeekToEnd()
{
    Stop();
    atEnd = true;
}

// A new request supersedes the one still waiting, which is notified at once.
void MediaDevice::Engine::RequestNotify()
{
    FinishNotify();
    notifyPending = true;
}

void MediaDevice::Engine::FinishNotify()
{
    if (!notifyPending)
        return;
    notifyPending = false;
    QMetaObject::invokeMethod(
        &device,
        [this] {
            if (device.OnNotify)
                device.OnNotify();
        },
        Qt::QueuedConnection);
}

QString MediaDevice::Engine::TakePlayFailure()
{
    return std::exchange(playFailure, {});
}

// A play that failed (a sound server gone, a track cut short) keeps its
// failure for the notification, once: the messages that follow the first
// carry an older generation.
void MediaDevice::Engine::PlayEnded(int generation, bool atTrackEnd)
{
    if (generation != playGeneration)
        return;
    if (atTrackEnd) {
        Release();
    } else {
        playFailure = EngineFailure();
        DropOutput();
    }
    mode = mpStopped;
    atEnd = atTrackEnd;
    FinishNotify();
}
