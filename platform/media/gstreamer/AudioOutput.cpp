/*
 * Finds a sink element for playback. A given factory name is made directly; otherwise the
 * candidates are tried in order, each by a short change to the ready state, and the first that
 * succeeds is returned. The names of those that failed go into the error raised when none is left.
 */
#include "AudioOutput.h"
#include "EMCIDeviceError.h"

#include <QFileInfo>
#include <QStringList>

#include <gst/gst.h>
#include <unistd.h>

namespace {

struct Output
{
    const char* factory;
    const char* name;
};

constexpr Output DesktopOutputs[] = {
    {"pulsesink", "PulseAudio"},
    {"pipewiresink", "PipeWire"},
    {"alsasink", "ALSA"},
};
constexpr Output Jack = {"jackaudiosink", "JACK"};

// A running JACK server has its socket in /dev/shm (JACK 2) or its folder
// there (JACK 1); looking for it opens nothing.
bool JackServerRuns()
{
    // For user 1000 and the default server the paths are /dev/shm/jack_default_1000_0 and
    // /dev/shm/jack-1000/default.
    const QString server = qEnvironmentVariable("JACK_DEFAULT_SERVER", QStringLiteral("default"));
    const QString uid = QString::number(getuid());
    return QFileInfo::exists(QStringLiteral("/dev/shm/jack_%1_%2_0").arg(server, uid))
        || QFileInfo::exists(QStringLiteral("/dev/shm/jack-%1/%2").arg(uid, server));
}

// The element, if its plugin is there and it opens its device or server.
GstElement* Opened(const char* factory)
{
    GstElement* sink = gst_element_factory_make(factory, nullptr);
    if (!sink)
        return nullptr;
    // Takes over the floating reference, so that the unref below frees a sink that did not open.
    gst_object_ref_sink(sink);
    // Ready is the state in which a sink opens its device; no track data is needed for it.
    const bool opens = gst_element_set_state(sink, GST_STATE_READY) == GST_STATE_CHANGE_SUCCESS;
    // Closes the device again, also after a failure: an element must be in the null state before
    // it is freed.
    gst_element_set_state(sink, GST_STATE_NULL);
    if (!opens) {
        gst_object_unref(sink);
        return nullptr;
    }
    // playbin takes the sink as a floating reference.
    g_object_force_floating(G_OBJECT(sink));
    return sink;
}

} // namespace

GstElement* OpenAudioOutput(const QString& factoryName)
{
    if (!factoryName.isEmpty()) {
        GstElement* sink = gst_element_factory_make(factoryName.toUtf8().constData(), nullptr);
        if (!sink)
            throw EMCIDeviceError(QStringLiteral("The media engine has no audio sink %1").arg(factoryName));
        // fakesink has sync off by default and would run through a track faster than real time.
        // Sinks without the property are left as they are.
        if (g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "sync"))
            g_object_set(sink, "sync", TRUE, nullptr);
        return sink;
    }
    QStringList tried;
    std::vector<Output> outputs(std::begin(DesktopOutputs), std::end(DesktopOutputs));
    // JACK comes last, so it is tried only after the other three have failed.
    if (JackServerRuns())
        outputs.push_back(Jack);
    for (const Output& output : outputs) {
        if (GstElement* sink = Opened(output.factory))
            return sink;
        tried.append(QLatin1String(output.name));
    }
    throw EMCIDeviceError(
        QStringLiteral("No sound output could be opened; tried %1").arg(tried.join(QStringLiteral(", "))));
}
