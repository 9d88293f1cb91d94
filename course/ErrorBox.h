#pragma once

#include <QString>

#include <exception>

// The text the error box shows for a message: a full stop is added when the
// message is not empty and its last character comes after the full stop.
QString ErrorBoxText(const QString& message);

// Shows a failure in the error box, captioned with the application title.
void ShowErrorBox(const std::exception& error);
