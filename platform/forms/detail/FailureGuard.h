#pragma once

#include <exception>
#include <functional>

// The one place a failure of a handler is caught: work runs, and an exception
// that leaves it goes to the failure handler and is discarded, so the event
// loop goes on. A failed allocation goes there as EOutOfMemory. No exception
// ever crosses Qt code.
void Guard(const std::function<void()>& work);

// Where failures go from now on (the application's OnException).
void SetFailureHandler(std::function<void(const std::exception&)> handler);
