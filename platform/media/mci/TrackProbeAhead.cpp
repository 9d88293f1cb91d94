#include "TrackProbeAhead.h"
#include "TrackFile.h"

#include <QUrl>

// MCI finds what a track holds as it opens it, on the thread that plays it:
// ahead of that there is only the file to check, which takes no time.
ProbedTrack ProbeTrackFile(const QString& fileName)
{
    return {QUrl::fromLocalFile(TrackFilePath(fileName)).toString(QUrl::FullyEncoded), {}};
}

void ProbeTrackAhead(const QString&) { }

ProbedTrack TakeProbedTrack(const QString& fileName)
{
    return ProbeTrackFile(fileName);
}
