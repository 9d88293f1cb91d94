/*
 * Resolves a track name against the current directory and rejects, with a message for each case,
 * whatever is not a regular file.
 */
#include "TrackFile.h"
#include "EMCIDeviceError.h"
#include "LocalPath.h"

#include <QDir>
#include <QFileInfo>

QString TrackFilePath(const QString& fileName)
{
    const QFileInfo file(QDir::current(), LocalPath(fileName));
    const QString quoted = QLatin1Char('"') + fileName + QLatin1Char('"');
    // Existence is tested first, since isFile() is false for a missing path and for a folder too.
    if (!file.exists())
        throw EMCIDeviceError(QStringLiteral("The track %1 was not found").arg(quoted));
    if (file.isDir())
        throw EMCIDeviceError(QStringLiteral("The track %1 is a folder, not a file").arg(quoted));
    if (!file.isFile())
        throw EMCIDeviceError(QStringLiteral("The track %1 is not a regular file").arg(quoted));
    return file.absoluteFilePath();
}
