#pragma once

#include <QList>
#include <QString>

class QJsonObject;

// What a screen's stored layout binds: the controls, each with the class of
// its field, and the handlers it names, each with what names it. Read from the
// layout file; throws std::runtime_error naming the file and the control at
// fault.
class LayoutBinding
{
public:
    explicit LayoutBinding(const QString& layoutPath);

    // The header that declares the controls as fields of the screen and binds
    // them and the handlers when the screen is created.
    QString header() const;

private:
    struct Control
    {
        QString name;
        QString className;
    };
    struct Handler
    {
        QString name;
        QString namedBy;
    };

    void readControl(const QJsonObject& control);
    void addHandler(const QString& name, const QString& namedBy);
    QStringList includes() const;
    QString handlerBinding(const Handler& handler) const;
    [[noreturn]] void fail(const QString& problem) const;

    QString layoutPath;
    QString unitName;
    QList<Control> controls;
    QList<Handler> handlers;
};
