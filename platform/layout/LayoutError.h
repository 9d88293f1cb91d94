#pragma once

#include <QString>

#include <stdexcept>

// A stored layout that cannot be used: an unknown key, a value of the wrong
// type, a picture that does not exist. Its message names the layout's unit and
// the control at fault ("UnMenu.BitBtn1: ...").
class ELayoutError : public std::runtime_error
{
public:
    explicit ELayoutError(const QString& message);
};
