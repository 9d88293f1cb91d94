#pragma once

#include <exception>
#include <string>

// A failed file operation: the system's error code of the failed step and
// the message that follows from it ("File not found" for 2, "I/O error 32"
// for a code without a message of its own).
class EInOutError : public std::exception
{
public:
    explicit EInOutError(int errorCode);

    int ErrorCode() const { return errorCode; }
    const char* what() const noexcept override { return message.c_str(); }

    // The codes with a message of their own.
    static constexpr int FileNotFound = 2;
    static constexpr int PathNotFound = 3;
    static constexpr int TooManyOpenFiles = 4;
    static constexpr int AccessDenied = 5;
    static constexpr int SharingViolation = 32;

private:
    int errorCode;
    std::string message;
};
