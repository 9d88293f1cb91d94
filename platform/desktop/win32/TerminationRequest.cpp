#include "TerminationRequest.h"

// A Windows session that ends sends the program's windows WM_ENDSESSION, on
// which Qt itself emits aboutToQuit and leaves the event loop, and the system
// ends the process after it: nothing is asked of the program.
TerminationRequest::TerminationRequest(std::function<void()> end)
    : end(std::move(end))
{
}

TerminationRequest::~TerminationRequest() = default;
