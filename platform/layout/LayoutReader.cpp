/*
 * Reads typed values from one JSON object and keeps account of the keys asked for. The getters go
 * through Take, which records the key even if it is absent; a missing key gives the fallback, and
 * a value of the wrong type ends in Fail, which throws with the object's name in front. Finish
 * then looks for keys that were never recorded. Has records nothing, so testing a key does not
 * count as reading it. The resource root is shared by all readers.
 */
#include "LayoutReader.h"

#include <QFile>
#include <QJsonArray>

namespace {

QString& ResourceRoot()
{
    static QString root = QStringLiteral(":/");
    return root;
}

} // namespace

void LayoutReader::SetResourceRoot(const QString& root)
{
    // Must end in a slash, since Resource adds the folder directly: ":/" and "assets" give
    // ":/assets/".
    ResourceRoot() = root;
}

ELayoutError::ELayoutError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

LayoutReader::LayoutReader(const QJsonObject& object, const QString& where)
    : object(object)
    , where(where)
{
}

bool LayoutReader::Has(const char* key) const
{
    return object.contains(QLatin1String(key));
}

QJsonValue LayoutReader::Take(const char* key)
{
    readKeys.insert(QLatin1String(key));
    return object.value(QLatin1String(key));
}

void LayoutReader::Fail(const QString& problem) const
{
    throw ELayoutError(where + QStringLiteral(": ") + problem);
}

int LayoutReader::Int(const char* key, int fallback)
{
    const QJsonValue value = Take(key);
    if (value.isUndefined())
        return fallback;
    // toInt gives 0 for a fraction or a number outside int's range, so the comparison catches
    // both: 2.5 becomes 0, which differs from 2.5.
    if (!value.isDouble() || value.toDouble() != double(value.toInt()))
        Fail(QStringLiteral("%1 must be a whole number").arg(QLatin1String(key)));
    return value.toInt();
}

bool LayoutReader::Bool(const char* key, bool fallback)
{
    const QJsonValue value = Take(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isBool())
        Fail(QStringLiteral("%1 must be true or false").arg(QLatin1String(key)));
    return value.toBool();
}

QString LayoutReader::String(const char* key, const QString& fallback)
{
    const QJsonValue value = Take(key);
    if (value.isUndefined())
        return fallback;
    if (!value.isString())
        Fail(QStringLiteral("%1 must be a text").arg(QLatin1String(key)));
    return value.toString();
}

TColor LayoutReader::Color(const char* key, TColor fallback)
{
    const QJsonValue value = Take(key);
    if (value.isUndefined())
        return fallback;
    TColor color = 0;
    // A number can give only a fixed colour, up to 0xFFFFFF. System colours have the high bit set
    // and must be given by name.
    if (value.isDouble() && value.toDouble() >= 0 && value.toDouble() <= 0xFFFFFF)
        return TColor(value.toInt());
    if (value.isString() && ColorFromName(value.toString(), color))
        return color;
    Fail(QStringLiteral("%1 is not a colour").arg(QLatin1String(key)));
}

TFont LayoutReader::Font(const char* key, const TFont& parentFont)
{
    const QJsonValue value = Take(key);
    if (value.isUndefined())
        return parentFont;
    if (!value.isObject())
        Fail(QStringLiteral("%1 must be an object").arg(QLatin1String(key)));
    // The nested object has its own keys, so it gets its own reader, with its own Finish below and
    // a longer name in messages, such as "UnMenu.Font".
    LayoutReader font(value.toObject(), where + QLatin1Char('.') + QLatin1String(key));
    TFont result = parentFont;
    result.Name = font.String("Name", parentFont.Name);
    result.Height = font.Int("Height", parentFont.Height);
    result.Color = font.Color("Color", parentFont.Color);
    // Name, height and colour come from the parent font when left out, but the character set does
    // not: it falls back to DEFAULT_CHARSET.
    const QString charset = font.String("Charset", QStringLiteral("DEFAULT_CHARSET"));
    if (!CharsetFromName(charset, result.Charset))
        font.Fail(QStringLiteral("unknown character set %1").arg(charset));
    // Style is not inherited either: under a bold parent, a Font object without Style is plain.
    result.Bold = result.Italic = false;
    for (const QJsonValue style : font.Array("Style")) {
        if (style == QLatin1String("fsBold"))
            result.Bold = true;
        else if (style == QLatin1String("fsItalic"))
            result.Italic = true;
        else
            font.Fail(QStringLiteral("unknown font style"));
    }
    font.Finish();
    return result;
}

QJsonArray LayoutReader::Array(const char* key)
{
    const QJsonValue value = Take(key);
    if (value.isUndefined())
        return {};
    if (!value.isArray())
        Fail(QStringLiteral("%1 must be a list").arg(QLatin1String(key)));
    return value.toArray();
}

QString LayoutReader::Resource(const char* key, const QString& folder)
{
    const QString name = String(key);
    // An absent key and an empty name both mean no resource, so nothing is looked up.
    if (name.isEmpty())
        return {};
    const QString path = ResourceRoot() + folder + QLatin1Char('/') + name;
    if (!QFile::exists(path))
        Fail(QStringLiteral("%1 %2 does not exist").arg(QLatin1String(key), name));
    return path;
}

void LayoutReader::Finish() const
{
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        // Stops at the first key that was not read, so a layout with several misspelt keys reports
        // them one run at a time.
        if (!readKeys.contains(it.key()))
            Fail(QStringLiteral("unknown key %1").arg(it.key()));
    }
}
