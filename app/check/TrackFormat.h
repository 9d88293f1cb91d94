#pragma once

#include <QString>

// What the media engine's discoverer tells of a track: its container and
// sound format as the engine names them, its length, and the installed
// decoder that would play its sound.
struct TrackFormat
{
    // Empty when the engine recognised the file.
    QString failure;
    QString container;
    QString sound;
    qint64 length = 0;
    // The decoder's element and the plugin it comes in; empty when none is installed.
    QString decoder;
    // What the engine would need to play the sound, when no decoder is installed.
    QString missingDecoder;
};

// Looks at the track at a path relative to the current directory.
TrackFormat DescribeTrack(const QString& path);
