/*
 * Starts the course application for a test class and gives the tests their shared tools.
 * RunCourseTest prepares the environment, starts the application and installs a recorder that
 * turns each message box into a "caption|text" string in RecordedBoxes, the one list that tests
 * read and clear. CreateScreensIn changes the working folder before it creates the screens,
 * because relative file names depend on it. Watchdog and ModalAnswer work from timers, so they
 * still act while the test itself is blocked inside a modal dialog.
 */
#include "TestSupport.h"
#include "CourseStart.h"
#include "MediaDevice.h"
#include "MessageBox.h"
#include "ScreenSet.h"
#include "TApplication.h"
#include "TForm.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

// Counts the events delivered to any object of the application while it lives.
class EventCounter : public QObject
{
public:
    EventCounter() { QCoreApplication::instance()->installEventFilter(this); }

    int delivered = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        ++delivered;
        return false;
    }
};

} // namespace

QStringList& RecordedBoxes()
{
    static QStringList boxes;
    return boxes;
}

bool WaitActive(QWidget* window)
{
    return QTest::qWaitForWindowActive(window, EventBoundMs);
}

bool WaitExposed(QWidget* window)
{
    return QTest::qWaitForWindowExposed(window, EventBoundMs);
}

bool Activate(TForm* form)
{
    form->Show();
    return WaitActive(form);
}

// An event posted while posted events are delivered waits for the next
// round, so rounds go on until one delivers nothing.
void DrainEvents()
{
    const EventCounter counter;
    int before;
    do {
        // If the first round delivers 3 events and one of them posts another, the count goes 3, 4,
        // 4, and the third round ends the loop.
        before = counter.delivered;
        QCoreApplication::sendPostedEvents();
    } while (counter.delivered != before);
}

Watchdog::Watchdog(const char* whatDidNotHappen, int seconds, std::source_location where)
{
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [whatDidNotHappen, seconds, where] {
        const QString message = QStringLiteral("within %1 s: %2").arg(seconds).arg(QLatin1String(whatDidNotHappen));
        QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
        // Rejecting the dialog lets the call that is blocked in it return; with no dialog open,
        // the event loop itself is ended.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        else
            QCoreApplication::exit(WatchdogExitCode);
    });
    timer.start(seconds * 1000);
}

ModalAnswer::ModalAnswer(std::function<void(QDialog*)> answer)
{
    QObject::connect(&poll, &QTimer::timeout, [this, answer = std::move(answer)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the answer runs, since that may spin the event loop again and would
        // otherwise be called a second time.
        poll.stop();
        answered = true;
        answer(dialog);
    });
    poll.start(10);
}

QStringList CreateScreensIn(const QString& folder)
{
    if (!QDir::setCurrent(folder))
        return {QStringLiteral("cannot work in %1").arg(folder)};
    CreateScreens();
    return RecordedBoxes();
}

QString SourcePath(const QString& relative)
{
    return QStringLiteral(CAPITOL_SOURCE_DIR "/") + relative;
}

bool CopyFolder(const QString& source, const QString& target)
{
    const QDir from(source);
    if (!from.exists())
        return false;
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString copy = target + QLatin1Char('/') + from.relativeFilePath(file);
        // QFile::copy does not overwrite, so a file already in the target makes the whole copy
        // fail; what was copied before stays.
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(file, copy))
            return false;
    }
    return true;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Every CR goes: CR LF ends a line as LF does, and a lone CR joins its two sides.
QString BoxText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromLatin1(file.readAll()).remove(QLatin1Char('\r'));
    // An unfinished last line gets its line feed, so a file holding "a", CR LF, "b" gives two
    // ended lines; an empty file stays empty.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text.append(QLatin1Char('\n'));
    return text;
}

int RunCourseTest(int argc, char** argv, QObject* test, const QByteArray& platform)
{
    // Qt picks its platform plugin when the application object is created, so this has to be set
    // before StartCourse.
    qputenv("QT_QPA_PLATFORM", platform);
    // A print server that does not exist, so no test can reach a printer.
    if (!qEnvironmentVariableIsSet("CUPS_SERVER"))
        qputenv("CUPS_SERVER", QDir::temp().filePath(QStringLiteral("capitol-no-print-server")).toLocal8Bit());
    const std::unique_ptr<TApplication> application = StartCourse(argc, argv);
    MediaDevice::SetAudioSink(QStringLiteral("fakesink"));
    TForm::RequireDesignedSize(true);
    SetMessageBoxRecorder(
        [](const QString& caption, const QString& text) { RecordedBoxes().append(caption + QLatin1Char('|') + text); });
    return QTest::qExec(test, argc, argv);
}
