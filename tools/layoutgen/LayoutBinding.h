#pragma once

#include "FormLayout.h"

#include <QString>

// What a screen's stored layout binds: the controls, each as a field of its
// class, and the handlers it names. Reads the layout file with the program's
// reader; raises ELayoutError where the program would refuse the layout, and
// std::runtime_error where the file cannot be read.
class LayoutBinding
{
public:
    explicit LayoutBinding(const QString& layoutPath);

    // The header that declares the controls as fields of the screen, binds
    // them when the screen is created and connects the handlers.
    QString header() const;

private:
    QStringList includes() const;
    QString handlerCheck(const QString& handler, const QString& namedBy) const;

    QString layoutPath;
    QString unitName;
    FormLayout layout;
};
