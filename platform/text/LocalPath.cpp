/*
 * Turns every backslash into a slash, on a copy.
 */
#include "LocalPath.h"

QString LocalPath(const QString& path)
{
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}
