#pragma once

#include "TypefaceSubstitutes.h"

// The family that stands in for a typeface on this system, as Qt names it;
// empty where the system has the typeface itself. One backend per system:
// system/, where the substitutes come with the system's fonts and always
// stand in (Linux has none of the originals, whose metrics they are tuned
// to); win32/, where a typeface Windows lacks is stood in for by the
// substitute's files that the program carries.
QString StandInFamily(const QString& typeface, const TypefaceSubstitute& substitute);
