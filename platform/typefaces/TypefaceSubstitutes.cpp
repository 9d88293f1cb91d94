#include "TypefaceSubstitutes.h"

namespace {

QMap<QString, TypefaceSubstitute>& Substitutes()
{
    static QMap<QString, TypefaceSubstitute> substitutes;
    return substitutes;
}

} // namespace

void RegisterTypefaceSubstitute(const QString& typeface, const TypefaceSubstitute& substitute)
{
    Substitutes().insert(typeface, substitute);
}

const TypefaceSubstitute* FindTypefaceSubstitute(const QString& typeface)
{
    const auto it = Substitutes().constFind(typeface);
    return it == Substitutes().constEnd() ? nullptr : &*it;
}
