#pragma once

#include <QImage>
#include <QString>

// One decoded copy of each stored picture and button face for the whole
// program, keyed by its resource path and shared by every control that shows
// it (the images share their pixels). Each is decoded the first time a
// control asks for it and kept until the program ends.

// Starts decoding a JPEG picture on a worker, unless it is decoded or being
// decoded; the first CachedPicture of it waits for that decode instead of
// making its own. The worker reads the
// resource and decodes it, and touches no Qt object of the user-interface
// thread. Called on the user-interface thread, as CachedPicture is.
void DecodePictureAhead(const QString& resource);

// A JPEG picture at full size in 24-bit colour; a null image if it is missing
// or broken.
QImage CachedPicture(const QString& resource);

// A button face as drawn: the pixels of its lower-left pixel's colour turned
// into the button face colour.
QImage CachedFace(const QString& resource);
