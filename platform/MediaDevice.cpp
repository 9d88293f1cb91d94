#include "MediaDevice.h"
#include "EMCIDeviceError.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <gst/gst.h>

namespace {

// No wait for the engine lasts longer than this, so a stuck track never hangs the program.
constexpr GstClockTime CommandTimeout = 5 * GST_SECOND;
// playbin's flag for its sound streams: nothing else of a track is decoded or shown.
constexpr guint PlayAudioOnly = 1u << 1;

QString& AudioSinkFactory()
{
    static QString name;
    return name;
}

// What a failure says when the engine gives no text for it.
constexpr char UnknownError[] = "Unknown error code";

QString ErrorText(const GError* error)
{
    if (error && error->message && *error->message)
        return QString::fromUtf8(error->message);
    return QLatin1String(UnknownError);
}

void InitEngine()
{
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        const QString text = ErrorText(error);
        g_clear_error(&error);
        throw EMCIDeviceError(text);
    }
}

struct MessageRelease
{
    void operator()(GstMessage* message) const { gst_message_unref(message); }
};
using Message = std::unique_ptr<GstMessage, MessageRelease>;

QString ErrorText(GstMessage* message)
{
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    const QString text = ErrorText(error);
    g_clear_error(&error);
    return text;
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

// Brings a pipeline to its first samples, or raises the error that stopped
// it. Its sinks come only with the streams the parser finds, so the state
// change may report success at once: the wait is for the samples themselves.
void Preroll(GstElement* pipeline, GstBus* bus)
{
    const GstStateChangeReturn change = gst_element_set_state(pipeline, GST_STATE_PAUSED);
    if (change == GST_STATE_CHANGE_NO_PREROLL)
        return;
    const bool failed = change == GST_STATE_CHANGE_FAILURE;
    const Message message(gst_bus_timed_pop_filtered(bus, failed ? 0 : CommandTimeout,
                                                     GstMessageType(GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ERROR)));
    if (message && GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR)
        throw EMCIDeviceError(ErrorText(message.get()));
    if (failed)
        throw EMCIDeviceError(QLatin1String(UnknownError));
    if (!message)
        throw EMCIDeviceError(QStringLiteral("The track was not ready to play within %1 seconds")
                                  .arg(CommandTimeout / GST_SECOND));
}

// Whether the engine has a decoder for a stream, asked of its registry, so
// no decoder is loaded.
bool CanDecode(GstCaps* caps)
{
    if (gst_structure_has_name(gst_caps_get_structure(caps, 0), "audio/x-raw"))
        return true;
    GList* decoders = gst_element_factory_list_get_elements(
        GST_ELEMENT_FACTORY_TYPE_DECODER | GST_ELEMENT_FACTORY_TYPE_MEDIA_AUDIO, GST_RANK_MARGINAL);
    GList* usable = gst_element_factory_list_filter(decoders, caps, GST_PAD_SINK, FALSE);
    const bool found = usable != nullptr;
    gst_plugin_feature_list_free(usable);
    gst_plugin_feature_list_free(decoders);
    return found;
}

// Each stream the parser finds ends in a sink of its own, so the track can
// preroll without being decoded.
void StreamFound(GstElement*, GstPad* pad, gpointer pipeline)
{
    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    gst_bin_add(GST_BIN(pipeline), sink);
    gst_element_sync_state_with_parent(sink);
    GstPad* input = gst_element_get_static_pad(sink, "sink");
    gst_pad_link(pad, input);
    gst_object_unref(input);
}

// Whether the parser's streams hold sound, and whether any of it can be decoded.
void FindSound(GstElement* parser, bool* sound, bool* decodable)
{
    GstIterator* pads = gst_element_iterate_src_pads(parser);
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(pads, &item) == GST_ITERATOR_OK) {
        GstCaps* caps = gst_pad_get_current_caps(GST_PAD(g_value_get_object(&item)));
        const GstStructure* stream = caps && !gst_caps_is_empty(caps) ? gst_caps_get_structure(caps, 0) : nullptr;
        if (stream && g_str_has_prefix(gst_structure_get_name(stream), "audio/")) {
            *sound = true;
            *decodable = *decodable || CanDecode(caps);
        }
        if (caps)
            gst_caps_unref(caps);
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(pads);
}

struct TrackContents
{
    qint64 length = 0;
    bool sound = false;
};

// Finds what a track holds without decoding it: the engine demuxes and
// parses the file, and its registry tells whether each sound stream has a
// decoder. Opening a track so loads no decoder; the first play does.
TrackContents ProbeTrack(const QString& uri)
{
    GError* error = nullptr;
    GstElement* source = gst_element_make_from_uri(GST_URI_SRC, uri.toUtf8().constData(), nullptr, &error);
    if (!source) {
        const QString text = ErrorText(error);
        g_clear_error(&error);
        throw EMCIDeviceError(text);
    }
    GstElement* parser = gst_element_factory_make("parsebin", nullptr);
    const std::unique_ptr<GstElement, void (*)(GstElement*)> pipeline(
        GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr))), [](GstElement* element) {
            gst_element_set_state(element, GST_STATE_NULL);
            gst_object_unref(element);
        });
    if (!parser) {
        gst_object_unref(gst_object_ref_sink(source));
        throw EMCIDeviceError(QStringLiteral("The media engine has no parsebin element"));
    }
    gst_bin_add_many(GST_BIN(pipeline.get()), source, parser, nullptr);
    gst_element_link(source, parser);
    g_signal_connect(parser, "pad-added", G_CALLBACK(StreamFound), pipeline.get());

    GstBus* bus = gst_element_get_bus(pipeline.get());
    const std::unique_ptr<GstBus, void (*)(GstBus*)> busReference(bus, [](GstBus* b) { gst_object_unref(b); });
    Preroll(pipeline.get(), bus);
    TrackContents contents;
    gint64 duration = 0;
    if (gst_element_query_duration(pipeline.get(), GST_FORMAT_TIME, &duration))
        contents.length = duration / GST_MSECOND;
    bool decodable = false;
    FindSound(parser, &contents.sound, &decodable);
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    if (contents.sound && !decodable) {
        gchar* missing = gst_error_get_message(GST_CORE_ERROR, GST_CORE_ERROR_MISSING_PLUGIN);
        const QString text = QString::fromUtf8(missing);
        g_free(missing);
        throw EMCIDeviceError(text);
    }
    return contents;
}

// The file of a track must exist and be a file before the engine sees it:
// the engine would report a folder or a missing file less clearly.
QString TrackUri(const QString& fileName)
{
    const QFileInfo file(QDir::current(), QString(fileName).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const QString quoted = QLatin1Char('"') + fileName + QLatin1Char('"');
    if (!file.exists())
        throw EMCIDeviceError(QStringLiteral("The track %1 was not found").arg(quoted));
    if (file.isDir())
        throw EMCIDeviceError(QStringLiteral("The track %1 is a folder, not a file").arg(quoted));
    if (!file.isFile())
        throw EMCIDeviceError(QStringLiteral("The track %1 is not a regular file").arg(quoted));
    return QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded);
}

} // namespace

void MediaDevice::PipelineRelease::operator()(GstElement* pipeline) const
{
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
}

void MediaDevice::BusRelease::operator()(GstBus* bus) const
{
    gst_object_unref(bus);
}

void MediaDevice::SetAudioSink(const QString& factoryName)
{
    AudioSinkFactory() = factoryName;
}

MediaDevice::MediaDevice(const QString& fileName)
{
    InitEngine();
    const QString uri = TrackUri(fileName);
    const TrackContents contents = ProbeTrack(uri);
    length = contents.length;
    canPlay = contents.sound;
    MakePipeline(uri);
    gst_element_set_state(pipeline.get(), GST_STATE_READY);
    mode = mpStopped;
    ListenForPlayEnd();
}

MediaDevice::~MediaDevice()
{
    // Going to the null state joins the engine's threads, so no message of
    // this device is posted after the handler is gone.
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    gst_bus_set_sync_handler(bus.get(), nullptr, nullptr, nullptr);
}

void MediaDevice::MakePipeline(const QString& uri)
{
    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    if (!playbin)
        throw EMCIDeviceError(QStringLiteral("The media engine has no playbin element"));
    pipeline.reset(GST_ELEMENT(gst_object_ref_sink(playbin)));
    g_object_set(playbin, "uri", uri.toUtf8().constData(), "flags", PlayAudioOnly, nullptr);

    const QString sinkName = AudioSinkFactory();
    if (!sinkName.isEmpty()) {
        GstElement* sink = gst_element_factory_make(sinkName.toUtf8().constData(), nullptr);
        if (!sink)
            throw EMCIDeviceError(QStringLiteral("The media engine has no audio sink %1").arg(sinkName));
        if (g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "sync"))
            g_object_set(sink, "sync", TRUE, nullptr);
        g_object_set(playbin, "audio-sink", sink, nullptr);
    }
    bus.reset(gst_element_get_bus(playbin));
}

// From now on the bus keeps nothing: the end of a stream, or an error while
// playing, comes back to this device's thread as a posted event.
void MediaDevice::ListenForPlayEnd()
{
    while (GstMessage* stale = gst_bus_pop(bus.get()))
        gst_message_unref(stale);
    gst_bus_set_sync_handler(
        bus.get(),
        [](GstBus*, GstMessage* message, gpointer data) {
            auto* device = static_cast<MediaDevice*>(data);
            const GstMessageType type = GST_MESSAGE_TYPE(message);
            if (type == GST_MESSAGE_EOS || type == GST_MESSAGE_ERROR) {
                const int generation = device->playGeneration;
                const bool atTrackEnd = type == GST_MESSAGE_EOS;
                QMetaObject::invokeMethod(
                    device, [device, generation, atTrackEnd] { device->PlayEnded(generation, atTrackEnd); },
                    Qt::QueuedConnection);
            }
            return GST_BUS_DROP;
        },
        this, nullptr);
}

qint64 MediaDevice::Position() const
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
bool MediaDevice::Cue()
{
    if (!ChangeState(pipeline.get(), GST_STATE_PAUSED, true))
        return false;
    const auto flags = GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
    return position == 0 ||
           (gst_element_seek_simple(pipeline.get(), GST_FORMAT_TIME, flags, position * GST_MSECOND) &&
            Settle(pipeline.get()));
}

// Keeps the position and lets the audio output go: an audio stream held
// paused for long can start late when it plays again, so a device that does
// not play holds none. The ready state joins the engine's threads, so every
// end of stream still on its way to this thread carries an older generation.
void MediaDevice::Release()
{
    position = Position();
    gst_element_set_state(pipeline.get(), GST_STATE_READY);
    ++playGeneration;
}

bool MediaDevice::Play()
{
    if (!canPlay)
        return false;
    // A play from the end of the track has nothing to play and ends at once.
    if (atEnd) {
        RequestNotify();
        FinishNotify();
        return true;
    }
    if (mode != mpPlaying && !(Cue() && ChangeState(pipeline.get(), GST_STATE_PLAYING, false))) {
        gst_element_set_state(pipeline.get(), GST_STATE_READY);
        return false;
    }
    mode = mpPlaying;
    RequestNotify();
    return true;
}

bool MediaDevice::Pause()
{
    if (mode != mpPlaying)
        return false;
    Release();
    mode = mpPaused;
    return true;
}

bool MediaDevice::Resume()
{
    return mode == mpPaused && Play();
}

void MediaDevice::Stop()
{
    if (mode == mpPlaying)
        Release();
    mode = mpStopped;
    FinishNotify();
}

// The track is cued at its position when it next plays, so a seek only moves
// the position.
void MediaDevice::SeekToStart()
{
    Stop();
    position = 0;
    atEnd = false;
}

void MediaDevice::SeekToEnd()
{
    Stop();
    atEnd = true;
}

// A new request supersedes the one still waiting, which is notified at once.
void MediaDevice::RequestNotify()
{
    FinishNotify();
    notifyPending = true;
}

void MediaDevice::FinishNotify()
{
    if (!notifyPending)
        return;
    notifyPending = false;
    QMetaObject::invokeMethod(
        this, [this] {
            if (OnNotify)
                OnNotify();
        },
        Qt::QueuedConnection);
}

void MediaDevice::PlayEnded(int generation, bool atTrackEnd)
{
    if (generation != playGeneration)
        return;
    Release();
    mode = mpStopped;
    atEnd = atTrackEnd;
    FinishNotify();
}
