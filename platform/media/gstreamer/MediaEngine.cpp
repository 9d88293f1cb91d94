/*
 * Starts GStreamer and turns its errors into text.
 */
#include "MediaEngine.h"
#include "EMCIDeviceError.h"

void InitMediaEngine()
{
    GError* error = nullptr;
    // Unlike gst_init, this returns on failure instead of ending the process.
    if (!gst_init_check(nullptr, nullptr, &error)) {
        const QString text = EngineErrorText(error);
        g_clear_error(&error);
        throw EMCIDeviceError(text);
    }
}

QString EngineErrorText(const GError* error)
{
    // A null error and an empty message both get the fallback text.
    if (error && error->message && *error->message)
        return QString::fromUtf8(error->message);
    return QStringLiteral("Unknown error code");
}
