#pragma once

#include "TrackProbe.h"

#include <QString>

// A track as opening finds it before its pipeline is made: the engine
// started, the file checked and its contents probed.
struct ProbedTrack
{
    QString uri;
    TrackContents contents;
};

// Starts the engine, checks the file at a path relative to the current
// directory and probes it; raises EMCIDeviceError as opening it would.
ProbedTrack ProbeTrackFile(const QString& fileName);

// Runs ProbeTrackFile on a worker from now on, so that the first open of the
// same track, on the user-interface thread, waits only for what is left of it.
// The worker touches no Qt object of the user-interface thread.
void ProbeTrackAhead(const QString& fileName);

// The probe of fileName started ahead, waited for and taken (its error raised
// here), or a probe made now when none was started for that file.
ProbedTrack TakeProbedTrack(const QString& fileName);
