#pragma once

#include <QString>

// A file's path as the platform's programs write it, with backslashes or
// slashes as folder separators, in the form the local file system takes.
// A relative path stays relative, so it is resolved against the current
// directory when the file is opened.
QString LocalPath(const QString& path);
