#pragma once

#include <QString>

// The absolute path of a track's file, at a path relative to the current
// directory with backslashes or slashes between folders. The file must exist
// and be a regular file before an engine sees it, which would report a
// missing file or a folder less clearly; raises EMCIDeviceError naming the
// track otherwise.
QString TrackFilePath(const QString& fileName);
