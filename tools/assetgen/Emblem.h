#pragma once

#include <QImage>

// The window icon's picture: a white capitol dome on the course's blue, over
// a strip of lime lawn.
namespace Emblem {

// The emblem as a 32 x 32 picture of at most 16 colours (Format_Indexed8
// with a colour table of 16 entries).
QImage paint();

// The same emblem in full colour at size x size pixels, for launchers.
QImage picture(int size);

} // namespace Emblem
