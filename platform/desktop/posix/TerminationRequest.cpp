/*
 * Turns SIGTERM into a call of end from the event loop: the handler writes a byte to one end of a
 * socket pair, and a notifier on the other end calls Requested. The pair belongs to the whole
 * process, so this holds for one object at a time.
 */
#include "TerminationRequest.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler may only write to a descriptor: the other end wakes the
// event loop.
int requestSockets[2] = {-1, -1};

void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(requestSockets[0], &byte, 1);
}

} // namespace

TerminationRequest::TerminationRequest(std::function<void()> end)
    : end(std::move(end))
{
    // Without the pair no notifier is made and SIGTERM keeps its action; the destructor then has
    // nothing to undo.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, requestSockets) != 0)
        return;
    notifier = new QSocketNotifier(requestSockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationRequest::Requested);
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

TerminationRequest::~TerminationRequest()
{
    if (!notifier)
        return;
    // The handler goes first, so that no later signal writes to a closed descriptor.
    signal(SIGTERM, SIG_DFL);
    delete notifier;
    close(requestSockets[0]);
    close(requestSockets[1]);
    requestSockets[0] = requestSockets[1] = -1;
}

void TerminationRequest::Requested()
{
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(requestSockets[1], &byte, 1);
    end();
}
