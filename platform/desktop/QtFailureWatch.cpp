/*
 * Stands in as Qt's message handler, ending the program on two kinds of failure and passing other
 * messages on. Until Started is called they are queued, then replayed in order.
 */
#include "QtFailureWatch.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct HeldMessage
{
    QtMsgType type;
    // A copy, because the context's pointer need not outlive the handler's call.
    QByteArray category;
    QString text;
};

struct Watch
{
    QString title;
    QtMessageHandler previous = nullptr;
    bool starting = true;
    std::vector<HeldMessage> held;
};

// Qt takes a plain function as handler, with no object, so the state is shared by the whole
// process.
Watch& State()
{
    static Watch watch;
    return watch;
}

[[noreturn]] void Fail(const QString& reason)
{
    std::fputs((State().title + reason + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    // Leaves without running destructors or exit handlers, which could hang or fail with Qt half
    // started.
    std::_Exit(1);
}

void Forward(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (State().previous)
        State().previous(type, context, message);
}

} // namespace

QtFailureWatch::QtFailureWatch(const QString& title)
{
    State().title = title;
    State().previous = qInstallMessageHandler(Handle);
}

QtFailureWatch::~QtFailureWatch()
{
    qInstallMessageHandler(State().previous);
}

void QtFailureWatch::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Watch& watch = State();
    if (type == QtFatalMsg && watch.starting)
        Fail(QStringLiteral(" needs a graphical display; none could be opened (no X display in DISPLAY, no "
                            "Wayland display, no other platform of Qt's that starts)."));
    if (message.startsWith(QLatin1String("QThread::start: Thread creation error")))
        Fail(QStringLiteral(" cannot go on: Qt could not start a thread, for want of memory (is the limit "
                            "of virtual memory too low?)."));
    if (watch.starting)
        watch.held.push_back({type, QByteArray(context.category), message});
    else
        Forward(type, context, message);
}

void QtFailureWatch::Started()
{
    Watch& watch = State();
    // Cleared before the replay: a message logged meanwhile is then forwarded, not added to the
    // list being walked.
    watch.starting = false;
    for (const HeldMessage& message : watch.held) {
        // Only the category was kept, so file, line and function are blank.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        Forward(message.type, context, message.text);
    }
    watch.held.clear();
}
