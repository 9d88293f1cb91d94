/*
 * Answers with the substitute's own family whatever the typeface, without asking the system.
 */
#include "StandInFamily.h"

QString StandInFamily(const QString&, const TypefaceSubstitute& substitute)
{
    return substitute.Family;
}
