#include "AudioOutput.h"
#include "DeviceEngine.h"
#include "EMCIDeviceError.h"
#include "MediaEngine.h"
#include "TrackProbeAhead.h"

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
{
    const ProbedTrack track = TakeProbedTrack(fileName);
    length = track.contents.length;
    canPlay = track.contents.sound;
    MakePipeline(track.uri);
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

void MediaDevice::Engine::MakePipeline(const QString& uri)
{
    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    if (!playbin)
        throw EMCIDeviceError(QStringLiteral("The media engine has no playbin element"));
    pipeline.reset(GST_ELEMENT(gst_object_ref_sink(playbin)));
    g_object_set(playbin, "uri", uri.toUtf8().constData(), "flags", PlayAudioOnly, nullptr);
    bus.reset(gst_element_get_bus(playbin));
}

// From now on the bus keeps nothing: the end of a stream, or an error while
// playing, comes back to this device's thread as a posted event.
void MediaDevice::Engine::ListenForPlayEnd()
{
    while (GstMessage* stale = gst_bus_pop(bus.get()))
        gst_message_unref(stale);
    gst_bus_set_sync_handler(
        bus.get(),
        [](GstBus*, GstMessage* message, gpointer data) {
            auto* engine = static_cast<Engine*>(data);
            const GstMessageType type = GST_MESSAGE_TYPE(message);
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
    // The sound output is found on the first play, and looked for again on
    // the next play if none opened.
    if (!hasOutput) {
        g_object_set(pipeline.get(), "audio-sink", OpenAudioOutput(AudioSinkFactory()), nullptr);
        hasOutput = true;
    }
    if (mode != mpPlaying && !(Cue() && ChangeState(pipeline.get(), GST_STATE_PLAYING, false))) {
        gst_element_set_state(pipeline.get(), GST_STATE_READY);
        return false;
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

void MediaDevice::Engine::PlayEnded(int generation, bool atTrackEnd)
{
    if (generation != playGeneration)
        return;
    Release();
    mode = mpStopped;
    atEnd = atTrackEnd;
    FinishNotify();
}
