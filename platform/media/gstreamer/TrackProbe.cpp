/*
 * Builds a throwaway pipeline of a source and parsebin, pauses it and reads what the parser found.
 * While it prerolls, StreamFound gives each new stream a fakesink; once Preroll returns, the
 * length is queried and FindSound looks through the parser's pads, asking CanDecode about the
 * audio ones. Failures leave as EMCIDeviceError, and the pipeline is shut down and released on
 * each way out.
 */
#include "TrackProbe.h"
#include "EMCIDeviceError.h"
#include "MediaEngine.h"

#include <memory>

namespace {

struct MessageRelease
{
    void operator()(GstMessage* message) const { gst_message_unref(message); }
};
using Message = std::unique_ptr<GstMessage, MessageRelease>;

QString ErrorText(GstMessage* message)
{
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    const QString text = EngineErrorText(error);
    g_clear_error(&error);
    return text;
}

// Brings a pipeline to its first samples, or raises the error that stopped
// it. Its sinks come only with the streams the parser finds, so the state
// change may report success at once: the wait is for the samples themselves.
void Preroll(GstElement* pipeline, GstBus* bus)
{
    // With the sinks attached, paused lets data flow until each sink holds its first sample.
    const GstStateChangeReturn change = gst_element_set_state(pipeline, GST_STATE_PAUSED);
    // A live source gives no samples while paused, so waiting for them would only run into the
    // timeout.
    if (change == GST_STATE_CHANGE_NO_PREROLL)
        return;
    const bool failed = change == GST_STATE_CHANGE_FAILURE;
    // After a failed change the error is already on the bus if there is one, so the wait is 0;
    // otherwise it lasts up to 30 seconds. The result is null when the time runs out.
    const Message message(gst_bus_timed_pop_filtered(bus, failed ? 0 : CommandTimeout,
                                                     GstMessageType(GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ERROR)));
    if (message && GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR)
        throw EMCIDeviceError(ErrorText(message.get()));
    if (failed)
        throw EMCIDeviceError(EngineErrorText(nullptr));
    if (!message)
        throw EMCIDeviceError(
            QStringLiteral("The track was not ready to play within %1 seconds").arg(CommandTimeout / GST_SECOND));
}

// Whether the engine has a decoder for a stream, asked of its registry, so
// no decoder is loaded.
bool CanDecode(GstCaps* caps)
{
    // Raw samples need no decoder, and the search below could find none for them.
    if (gst_structure_has_name(gst_caps_get_structure(caps, 0), "audio/x-raw"))
        return true;
    GList* decoders = gst_element_factory_list_get_elements(
        GST_ELEMENT_FACTORY_TYPE_DECODER | GST_ELEMENT_FACTORY_TYPE_MEDIA_AUDIO, GST_RANK_MARGINAL);
    // FALSE accepts a decoder whose input caps merely overlap the stream's; they need not cover
    // them entirely.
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
    // Runs on an engine thread, as parsebin adds a pad, while ProbeTrack waits in Preroll.
    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    gst_bin_add(GST_BIN(pipeline), sink);
    // A new element starts in the null state and would refuse data; this brings it up to the state
    // the pipeline is going to.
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
        // A pad may have no caps yet; such a stream is passed over and does not count as sound.
        const GstStructure* stream = caps && !gst_caps_is_empty(caps) ? gst_caps_get_structure(caps, 0) : nullptr;
        if (stream && g_str_has_prefix(gst_structure_get_name(stream), "audio/")) {
            *sound = true;
            *decodable = *decodable || CanDecode(caps);
        }
        if (caps)
            gst_caps_unref(caps);
        // Drops the reference to this pad and leaves the value ready for the next one.
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(pads);
}

} // namespace

TrackContents ProbeTrack(const QString& uri)
{
    GError* error = nullptr;
    GstElement* source = gst_element_make_from_uri(GST_URI_SRC, uri.toUtf8().constData(), nullptr, &error);
    if (!source) {
        const QString text = EngineErrorText(error);
        g_clear_error(&error);
        throw EMCIDeviceError(text);
    }
    GstElement* parser = gst_element_factory_make("parsebin", nullptr);
    // The deleter goes to the null state first, because a running pipeline must not be freed. It
    // runs on exceptions too.
    const std::unique_ptr<GstElement, void (*)(GstElement*)> pipeline(
        GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr))), [](GstElement* element) {
            gst_element_set_state(element, GST_STATE_NULL);
            gst_object_unref(element);
        });
    if (!parser) {
        // The source is in no pipeline yet and its reference still floats, so it is sunk and then
        // dropped to free it.
        gst_object_unref(gst_object_ref_sink(source));
        throw EMCIDeviceError(QStringLiteral("The media engine has no parsebin element"));
    }
    // The pipeline owns both elements from here on, so parser stays valid as long as the pipeline
    // does.
    gst_bin_add_many(GST_BIN(pipeline.get()), source, parser, nullptr);
    gst_element_link(source, parser);
    // Connected before the pipeline starts, so that no stream is added unseen.
    g_signal_connect(parser, "pad-added", G_CALLBACK(StreamFound), pipeline.get());

    GstBus* bus = gst_element_get_bus(pipeline.get());
    const std::unique_ptr<GstBus, void (*)(GstBus*)> busReference(bus, [](GstBus* b) { gst_object_unref(b); });
    Preroll(pipeline.get(), bus);
    TrackContents contents;
    gint64 duration = 0;
    // Nanoseconds become whole milliseconds: 2,500,900,000 gives 2500. If the engine cannot tell,
    // the length stays 0.
    if (gst_element_query_duration(pipeline.get(), GST_FORMAT_TIME, &duration))
        contents.length = duration / GST_MSECOND;
    bool decodable = false;
    // Must come before the null state below, which takes the parser's pads away.
    FindSound(parser, &contents.sound, &decodable);
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    // One decodable sound stream is enough, even beside others that are not. A track without sound
    // is no error and returns with sound false.
    if (contents.sound && !decodable) {
        gchar* missing = gst_error_get_message(GST_CORE_ERROR, GST_CORE_ERROR_MISSING_PLUGIN);
        const QString text = QString::fromUtf8(missing);
        g_free(missing);
        throw EMCIDeviceError(text);
    }
    return contents;
}
