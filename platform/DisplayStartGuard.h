#pragma once

#include <QString>
#include <QtMessageHandler>

#include <utility>
#include <vector>

// Watches Qt while its application object starts. Qt gives up with a fatal
// message, and aborts, when no platform plugin can be started (no display to
// connect to); the guard turns that into one line on standard error, "<title>
// needs a graphical display; ...", and exit status 1. Qt's messages of the
// start are held, and go on to the previous handler once Qt has started.
class DisplayStartGuard
{
public:
    explicit DisplayStartGuard(const QString& title);
    // Qt has started: the held messages go on, and the previous handler is back.
    void Started();

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler previous = nullptr;
};
