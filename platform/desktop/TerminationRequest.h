#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// A request from outside to end the program, as a desktop session's log-out
// sends it (SIGTERM), reaches the event loop as a call of end; the program
// then ends as when its main window closes. While the object lives, the
// signal no longer ends the process at once.
class TerminationRequest : public QObject
{
public:
    explicit TerminationRequest(std::function<void()> end);
    ~TerminationRequest() override;

private:
    void Requested();

    std::function<void()> end;
    QSocketNotifier* notifier = nullptr;
};
