#pragma once

#include <QString>

typedef struct _GstElement GstElement;

// The sound output a track plays through: the first of the desktop's own
// sound servers that opens, PulseAudio (which PipeWire serves too), then
// PipeWire and ALSA, and JACK only where a JACK server runs, so that no
// other server is started or written to. An output is tried by opening it.
// A factory name given (a test's "fakesink") is used alone. Returns a new
// floating element, or raises EMCIDeviceError when no output opens.
GstElement* OpenAudioOutput(const QString& factoryName);
