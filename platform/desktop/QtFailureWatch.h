#pragma once

#include <QString>
#include <QtMessageHandler>

// Watches Qt's messages for the two failures after which the program cannot
// go on, and turns each into one line on standard error and exit status 1:
// - while Qt's application object starts, Qt gives up (a fatal message, then
//   an abort) when no platform plugin can start, as without a display:
//   "<title> needs a graphical display; ...";
// - at any time, Qt could not start a thread (too little memory for its
//   stack): the work handed to it never runs and the window would freeze.
// Qt's messages of the start are held until it has started; every other
// message goes on to the handler that was installed before.
class QtFailureWatch
{
public:
    explicit QtFailureWatch(const QString& title);
    ~QtFailureWatch();
    QtFailureWatch(const QtFailureWatch&) = delete;
    QtFailureWatch& operator=(const QtFailureWatch&) = delete;

    // Qt has started: the held messages go on.
    void Started();

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
};
