#pragma once

#include <exception>

// An allocation that failed, as the error box reports it.
class EOutOfMemory : public std::exception
{
public:
    const char* what() const noexcept override { return "Out of memory"; }
};
