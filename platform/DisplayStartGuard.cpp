/*
 * Swaps in a message handler for the time Qt starts, queues what arrives and replays it
 * afterwards. The handler is a plain function without an object, so title and queue are kept in
 * statics.
 */
#include "DisplayStartGuard.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Holds its own copies, as the context's pointers need not outlast the handler call.
struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

QString& Title()
{
    static QString title;
    return title;
}

std::vector<HeldMessage>& Held()
{
    static std::vector<HeldMessage> held;
    return held;
}

} // namespace

DisplayStartGuard::DisplayStartGuard(const QString& title)
{
    Title() = title;
    previous = qInstallMessageHandler(Handle);
}

void DisplayStartGuard::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        const QString line = Title() + QStringLiteral(" needs a graphical display; none could be opened "
                                                      "(no X display in DISPLAY, no Wayland display, no other "
                                                      "platform of Qt's that starts).\n");
        std::fputs(line.toLocal8Bit().constData(), stderr);
        // Qt aborts once a fatal message's handler returns, so the process ends here, without
        // running destructors or exit handlers.
        std::_Exit(1);
    }
    Held().push_back({type, QString::fromUtf8(context.category), message});
}

void DisplayStartGuard::Started()
{
    // Must precede the replay, or the messages would come back to Handle and be queued again
    // during the loop.
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : Held()) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
    Held().clear();
}
