/*
 * Finds out what a media file holds by running GStreamer's discoverer on it. DescribeTrack starts
 * the engine, waits for the discovery and hands the result to ReadStreams, which gets the names of
 * container and sound from NamesOf. What goes wrong comes back as text in the TrackFormat rather
 * than as an exception. Objects that GStreamer hands over must be released here, by Owned or by
 * the matching free call.
 */
#include "TrackFormat.h"
#include "LocalPath.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>

#include <memory>

namespace {

// As long as the course's own wait for a track.
constexpr GstClockTime DiscoverTimeout = 30 * GST_SECOND;

// unique_ptr does not call its deleter for null, so a call that returned no object needs no
// special case.
template <class T> struct Unref
{
    void operator()(T* object) const { g_object_unref(object); }
};
template <class T> using Owned = std::unique_ptr<T, Unref<T>>;

// Takes over the string and frees it; null is allowed and gives an empty QString.
QString TakeString(gchar* text)
{
    const QString string = QString::fromUtf8(text);
    g_free(text);
    return string;
}

// The stream's format as the engine names it, and for a sound stream the
// decoder its registry names by rank, and the decoder's plugin.
struct StreamNames
{
    QString format;
    QString decoder;
};

StreamNames NamesOf(GstDiscovererStreamInfo* stream, bool sound)
{
    GstCaps* caps = gst_discoverer_stream_info_get_caps(stream);
    if (!caps)
        return {};
    StreamNames names{TakeString(gst_pb_utils_get_codec_description(caps)), {}};
    GList* decoders = sound ? gst_element_factory_list_get_elements(
                          GST_ELEMENT_FACTORY_TYPE_DECODER | GST_ELEMENT_FACTORY_TYPE_MEDIA_AUDIO, GST_RANK_MARGINAL)
                            : nullptr;
    // A container passes no decoders, so nothing is usable and its decoder stays empty. FALSE
    // accepts a decoder whose input formats merely overlap the stream's.
    GList* usable = gst_element_factory_list_filter(decoders, caps, GST_PAD_SINK, FALSE);
    if (usable) {
        auto* feature = GST_PLUGIN_FEATURE(usable->data);
        names.decoder = QStringLiteral("%1, from GStreamer's %2 plugin")
                            .arg(QString::fromUtf8(gst_plugin_feature_get_name(feature)),
                                 QString::fromUtf8(gst_plugin_feature_get_plugin_name(feature)));
    }
    // The features belong to these lists, so their names are copied into QStrings before the lists
    // are freed.
    gst_plugin_feature_list_free(usable);
    gst_plugin_feature_list_free(decoders);
    gst_caps_unref(caps);
    return names;
}

// The installer's details name what is missing in their fourth field.
QString MissingDescription(GstDiscovererInfo* info)
{
    const gchar** details = gst_discoverer_info_get_missing_elements_installer_details(info);
    if (!details || !details[0])
        return QStringLiteral("a decoder");
    const QStringList fields = QString::fromUtf8(details[0]).split(QLatin1Char('|'));
    // Text with fewer than four fields is given whole rather than dropped.
    return fields.size() > 3 ? fields[3] : QString::fromUtf8(details[0]);
}

void ReadStreams(GstDiscovererInfo* info, TrackFormat& format)
{
    GstDiscovererStreamInfo* top = gst_discoverer_info_get_stream_info(info);
    // A bare sound file has the sound stream itself at the top, and container then stays empty.
    if (top && GST_IS_DISCOVERER_CONTAINER_INFO(top))
        format.container = NamesOf(top, false).format;
    if (top)
        gst_discoverer_stream_info_unref(top);
    GList* sounds = gst_discoverer_info_get_audio_streams(info);
    // Only the first sound stream is described, however many there are.
    if (sounds) {
        const StreamNames names = NamesOf(GST_DISCOVERER_STREAM_INFO(sounds->data), true);
        format.sound = names.format;
        format.decoder = names.decoder;
    }
    gst_discoverer_stream_info_list_free(sounds);
    // From nanoseconds to milliseconds: 2,500,000,000 becomes 2500.
    format.length = qint64(gst_discoverer_info_get_duration(info) / GST_MSECOND);
}

} // namespace

TrackFormat DescribeTrack(const QString& path)
{
    TrackFormat format;
    GError* error = nullptr;
    // Once GStreamer is initialised, further calls return at once, so this can run for each track.
    if (!gst_init_check(nullptr, nullptr, &error)) {
        format.failure = error ? QString::fromUtf8(error->message) : QStringLiteral("the media engine did not start");
        g_clear_error(&error);
        return format;
    }
    const Owned<GstDiscoverer> discoverer(gst_discoverer_new(DiscoverTimeout, &error));
    if (!discoverer) {
        format.failure = error ? QString::fromUtf8(error->message) : QStringLiteral("no discoverer");
        g_clear_error(&error);
        return format;
    }
    // The discoverer takes only URIs, so a relative path is first resolved against the current
    // folder; encoding then turns a space into %20.
    const QString file = QFileInfo(QDir::current(), LocalPath(path)).absoluteFilePath();
    const QByteArray uri = QUrl::fromLocalFile(file).toEncoded();
    const Owned<GstDiscovererInfo> info(gst_discoverer_discover_uri(discoverer.get(), uri.constData(), &error));
    if (info) {
        ReadStreams(info.get(), format);
        if (gst_discoverer_info_get_result(info.get()) == GST_DISCOVERER_MISSING_PLUGINS)
            format.missingDecoder = MissingDescription(info.get());
    }
    // Discovery can report an error and still return streams; once a sound format is known, the
    // error is not counted as a failure.
    if (error && format.sound.isEmpty())
        format.failure = QString::fromUtf8(error->message);
    g_clear_error(&error);
    // Last resort, when neither an error nor a missing decoder explains why there is no sound.
    if (format.failure.isEmpty() && format.sound.isEmpty() && format.missingDecoder.isEmpty())
        format.failure = QStringLiteral("no sound in it");
    return format;
}
