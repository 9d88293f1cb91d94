#pragma once

#include <QString>

#include <exception>
#include <string>

// A media device that failed: a track that cannot be opened, or a command
// given when no device is open. The message is the media engine's own text
// for the failure.
class EMCIDeviceError : public std::exception
{
public:
    explicit EMCIDeviceError(const QString& message);

    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};
