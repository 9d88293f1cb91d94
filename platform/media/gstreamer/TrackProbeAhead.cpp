/*
 * Probes a track on a worker before it is opened and hands the result over when it is taken. One
 * slot holds the latest probe started; taking a track of another name leaves the slot alone and
 * probes on the calling thread.
 */
#include "TrackProbeAhead.h"
#include "MediaEngine.h"
#include "TrackFile.h"

#include <QUrl>

#include <future>
#include <optional>
#include <system_error>

namespace {

struct Ahead
{
    QString fileName;
    std::future<ProbedTrack> result;
};

std::optional<Ahead>& Started()
{
    static std::optional<Ahead> started;
    return started;
}

} // namespace

ProbedTrack ProbeTrackFile(const QString& fileName)
{
    InitMediaEngine();
    const QString uri = QUrl::fromLocalFile(TrackFilePath(fileName)).toString(QUrl::FullyEncoded);
    return {uri, ProbeTrack(uri)};
}

// Without a thread to run it on, the probe is made when the track is opened.
void ProbeTrackAhead(const QString& fileName)
{
    try {
        // Replacing an unclaimed probe waits for it to finish, because a future from std::async
        // blocks in its destructor.
        Started().emplace(Ahead{fileName, std::async(std::launch::async, ProbeTrackFile, fileName)});
    } catch (const std::system_error&) {
    }
}

ProbedTrack TakeProbedTrack(const QString& fileName)
{
    std::optional<Ahead>& started = Started();
    if (!started || started->fileName != fileName)
        return ProbeTrackFile(fileName);
    // Moved out first, so the slot is already empty if get rethrows what the probe threw.
    std::future<ProbedTrack> result = std::move(started->result);
    started.reset();
    return result.get();
}
