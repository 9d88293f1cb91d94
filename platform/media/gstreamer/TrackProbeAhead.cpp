#include "TrackProbeAhead.h"
#include "EMCIDeviceError.h"
#include "LocalPath.h"
#include "MediaEngine.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <future>
#include <optional>
#include <system_error>

namespace {

// The file of a track must exist and be a file before the engine sees it:
// the engine would report a folder or a missing file less clearly.
QString TrackUri(const QString& fileName)
{
    const QFileInfo file(QDir::current(), LocalPath(fileName));
    const QString quoted = QLatin1Char('"') + fileName + QLatin1Char('"');
    if (!file.exists())
        throw EMCIDeviceError(QStringLiteral("The track %1 was not found").arg(quoted));
    if (file.isDir())
        throw EMCIDeviceError(QStringLiteral("The track %1 is a folder, not a file").arg(quoted));
    if (!file.isFile())
        throw EMCIDeviceError(QStringLiteral("The track %1 is not a regular file").arg(quoted));
    return QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded);
}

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
    const QString uri = TrackUri(fileName);
    return {uri, ProbeTrack(uri)};
}

// Without a thread to run it on, the probe is made when the track is opened.
void ProbeTrackAhead(const QString& fileName)
{
    try {
        Started().emplace(Ahead{fileName, std::async(std::launch::async, ProbeTrackFile, fileName)});
    } catch (const std::system_error&) {
    }
}

ProbedTrack TakeProbedTrack(const QString& fileName)
{
    std::optional<Ahead>& started = Started();
    if (!started || started->fileName != fileName)
        return ProbeTrackFile(fileName);
    std::future<ProbedTrack> result = std::move(started->result);
    started.reset();
    return result.get();
}
