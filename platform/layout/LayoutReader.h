#pragma once

#include "LayoutError.h"
#include "TFont.h"

#include <QJsonObject>
#include <QSet>
#include <QString>


// Reads the properties of one object of a stored layout. Every key must be
// read by the time Finish() is called, so a misspelt property is an error.
class LayoutReader
{
public:
    LayoutReader(const QJsonObject& object, const QString& where);

    bool Has(const char* key) const;
    int Int(const char* key, int fallback);
    bool Bool(const char* key, bool fallback);
    QString String(const char* key, const QString& fallback = {});
    TColor Color(const char* key, TColor fallback);
    TFont Font(const char* key, const TFont& parentFont);
    QJsonArray Array(const char* key);
    // The path of a resource that the key names and that must exist, in the
    // folder of the resources; empty if absent.
    QString Resource(const char* key, const QString& folder);
    // Where resources are looked for: the program's own (":/"), or, for a tool
    // that reads layouts before they are compiled in, the source folder.
    static void SetResourceRoot(const QString& root);

    // Names the object in error messages from now on.
    void Rename(const QString& name) { where = name; }
    void Finish() const;
    [[noreturn]] void Fail(const QString& problem) const;

private:
    QJsonValue Take(const char* key);

    QJsonObject object;
    QString where;
    QSet<QString> readKeys;
};
