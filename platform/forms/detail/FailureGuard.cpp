/*
 * Sends what guarded work throws to one replaceable handler; while that is empty, the failure is
 * dropped silently.
 */
#include "FailureGuard.h"
#include "EOutOfMemory.h"

#include <new>

namespace {

std::function<void(const std::exception&)>& FailureHandler()
{
    static std::function<void(const std::exception&)> handler;
    return handler;
}

void Report(const std::exception& failure)
{
    if (FailureHandler())
        FailureHandler()(failure);
}

} // namespace

void Guard(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::bad_alloc&) {
        // Must come before the std::exception clause, its base, which would otherwise take it and
        // report it unconverted.
        Report(EOutOfMemory());
    } catch (const std::exception& failure) {
        Report(failure);
    }
}

void SetFailureHandler(std::function<void(const std::exception&)> handler)
{
    FailureHandler() = std::move(handler);
}
