#pragma once

#include <QMap>
#include <QString>

// How a missing typeface is stood in for: another family, stretched and spaced
// so that text takes the room the original's did, with the original's line
// heights by pixel size.
struct TypefaceSubstitute
{
    QString Family;
    int Stretch = 100;          // horizontal stretch in percent
    int BoldExtraPixels = 0;    // extra advance per glyph when bold is synthesised
    QMap<int, int> LineHeights; // pixel size -> line height of the original
};

void RegisterTypefaceSubstitute(const QString& typeface, const TypefaceSubstitute& substitute);
const TypefaceSubstitute* FindTypefaceSubstitute(const QString& typeface);
