#pragma once

#include <QString>

// What a track holds: its length in milliseconds and whether it has sound.
struct TrackContents
{
    qint64 length = 0;
    bool sound = false;
};

// Finds what the track at uri holds without decoding it: the engine demuxes
// and parses the file with parsebin, and its registry tells whether each
// sound stream has a decoder. Opening a track so loads no decoder; the first
// play does. Raises EMCIDeviceError with the engine's text when the track
// cannot be parsed or its sound has no decoder. The engine must be started.
TrackContents ProbeTrack(const QString& uri);
