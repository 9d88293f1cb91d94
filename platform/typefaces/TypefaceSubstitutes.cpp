#include "TypefaceSubstitutes.h"
#include "StandInFamily.h"

namespace {

QMap<QString, TypefaceSubstitute>& Substitutes()
{
    // Built on the first call, so it is ready however early a registration runs.
    static QMap<QString, TypefaceSubstitute> substitutes;
    return substitutes;
}

} // namespace

void RegisterTypefaceSubstitute(const QString& typeface, const TypefaceSubstitute& substitute)
{
    TypefaceSubstitute standIn = substitute;
    standIn.Family = StandInFamily(typeface, substitute);
    if (standIn.Family.isEmpty())
        Substitutes().remove(typeface);
    else
        Substitutes().insert(typeface, standIn);
}

// Null when nothing stands in; otherwise a pointer into the table, not to be kept across a later
// registration.
const TypefaceSubstitute* FindTypefaceSubstitute(const QString& typeface)
{
    const auto it = Substitutes().constFind(typeface);
    return it == Substitutes().constEnd() ? nullptr : &*it;
}
