#pragma once

#include <QString>

#include <gst/gst.h>

// What the media device and the track probe share of the GStreamer engine.

// No wait for the engine lasts longer than this, so a stuck track never hangs
// the program. It is generous: a busy machine may take seconds to bring a track
// to its first samples, and that is slowness, not a fault.
constexpr GstClockTime CommandTimeout = 30 * GST_SECOND;

// Starts the engine, once per process; raises EMCIDeviceError if it cannot start.
void InitMediaEngine();

// The engine's text for a failure, or "Unknown error code" when it gives none.
QString EngineErrorText(const GError* error);
