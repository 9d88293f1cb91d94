#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

// Copies every file under source into target, keeping the folders, so a test
// can change content files without touching the bundled ones.
inline bool CopyFolder(const QString& source, const QString& target)
{
    const QDir from(source);
    if (!from.exists())
        return false;
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString copy = target + QLatin1Char('/') + from.relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(file, copy))
            return false;
    }
    return true;
}

