/*
 * Derives the message from the error code once, at construction, so that what() can hand out
 * stored text without building a string that might throw.
 */
#include "EInOutError.h"

namespace {

std::string MessageFor(int errorCode)
{
    switch (errorCode) {
    case EInOutError::FileNotFound:
        return "File not found";
    case EInOutError::PathNotFound:
        return "Invalid filename";
    case EInOutError::TooManyOpenFiles:
        return "Too many open files";
    case EInOutError::AccessDenied:
        return "File access denied";
    default:
        return "I/O error " + std::to_string(errorCode);
    }
}

} // namespace

EInOutError::EInOutError(int errorCode)
    : errorCode(errorCode)
    , message(MessageFor(errorCode))
{
}
