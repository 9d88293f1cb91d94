#include "PrintServerWait.h"
#include "PrintServer.h"

#include <QEventLoop>
#include <QTimer>

#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// How a wait's event loop ends; any other code is the program ending every loop.
enum WaitEnd { EndedByAnswer = 1, EndedByBound };

// One question to the server, shared by the worker that asks it and the
// waits for it; the worker tells the wait in progress, if any, when the
// answer comes.
struct Question
{
    Clock::time_point asked = Clock::now();
    std::mutex lock;
    bool answered = false;
    QEventLoop* wait = nullptr;
};

std::shared_ptr<Question>& Pending()
{
    static std::shared_ptr<Question> pending;
    return pending;
}

// The worker keeps its question alive, and nothing else, so that a server
// that never answers holds only the worker, even after the program's end.
bool Ask(const std::shared_ptr<Question>& question)
{
    try {
        std::thread([question] {
            AskPrintServerForPrinters();
            const std::lock_guard<std::mutex> lock(question->lock);
            question->answered = true;
            if (question->wait)
                QMetaObject::invokeMethod(question->wait, [wait = question->wait] { wait->exit(EndedByAnswer); });
        }).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace

// Without a thread to ask on, the answer is left to the print dialog, which
// asks the server itself.
PrintServerAnswer WaitForPrintServer(std::chrono::milliseconds bound)
{
    std::shared_ptr<Question>& pending = Pending();
    if (!pending) {
        auto question = std::make_shared<Question>();
        if (!Ask(question))
            return PrintServerAnswer::Answered;
        pending = question;
    }
    const std::shared_ptr<Question> question = pending;
    QEventLoop wait;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(question->asked + bound - Clock::now());
    bool waiting = false;
    {
        const std::lock_guard<std::mutex> lock(question->lock);
        waiting = !question->answered && left.count() > 0;
        if (waiting)
            question->wait = &wait;
    }
    int end = EndedByAnswer;
    if (waiting) {
        QTimer::singleShot(left, &wait, [&wait] { wait.exit(EndedByBound); });
        end = wait.exec();
    }
    const std::lock_guard<std::mutex> lock(question->lock);
    question->wait = nullptr;
    if (end != EndedByAnswer && end != EndedByBound)
        return PrintServerAnswer::ProgramEnding;
    if (!question->answered)
        return PrintServerAnswer::Silent;
    pending.reset();
    return PrintServerAnswer::Answered;
}
