#pragma once

#include <QString>

#include <gst/gst.h>

// What the media device and the track probe share of the GStreamer engine.

// No wait for the engine lasts longer than this, so a stuck track never hangs the program.
constexpr GstClockTime CommandTimeout = 5 * GST_SECOND;

// Starts the engine, once per process; raises EMCIDeviceError if it cannot start.
void InitMediaEngine();

// The engine's text for a failure, or "Unknown error code" when it gives none.
QString EngineErrorText(const GError* error);
