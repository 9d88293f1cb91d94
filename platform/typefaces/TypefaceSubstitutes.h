#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// How a missing typeface is stood in for: another family, stretched and spaced
// so that text takes the room the original's did, with the original's line
// heights by pixel size.
struct TypefaceSubstitute
{
    QString Family;
    int Stretch = 100;          // horizontal stretch in percent
    int BoldExtraPixels = 0;    // extra advance per glyph when bold is synthesised
    QMap<int, int> LineHeights; // pixel size -> line height of the original
    QStringList Files;          // the family's free font files, for a system without them
};

// Registers the stand-in for a typeface where the system needs one, under the
// family the system knows it by (StandInFamily).
void RegisterTypefaceSubstitute(const QString& typeface, const TypefaceSubstitute& substitute);
const TypefaceSubstitute* FindTypefaceSubstitute(const QString& typeface);
