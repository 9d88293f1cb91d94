#pragma once

#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <source_location>

// How long a test waits for an event at the most. Every wait ends as soon as
// its event comes; the bound only keeps a fault from hanging the test, and is
// generous so that a busy machine, or a sanitized build on two cores, never
// reaches it.
constexpr int EventBoundSeconds = 60;
constexpr int EventBoundMs = EventBoundSeconds * 1000;

// Qt Test's waits for a condition, with the bound above.
#define WAIT_VERIFY(condition) QTRY_VERIFY_WITH_TIMEOUT(condition, EventBoundMs)
#define WAIT_COMPARE(actual, expected) QTRY_COMPARE_WITH_TIMEOUT(actual, expected, EventBoundMs)

// Waits until the window is active, or shown on the screen, within the bound.
bool WaitActive(QWidget* window);
bool WaitExposed(QWidget* window);

// Every error box the program would have shown, as "caption|text", in order.
QStringList& RecordedBoxes();

class QDialog;
class QWidget;
class TForm;

// Shows a screen and waits until it is the active window.
bool Activate(TForm* form);

// Delivers every event posted so far and every event those post in turn,
// so a test that checks that nothing happens sees all that was on its way.
void DrainEvents();

// Makes the course's screens as the program does at start-up, with folder as
// the working directory; returns the error boxes shown so far, so an empty
// list means all went well.
QStringList CreateScreensIn(const QString& folder);

// A folder of the source tree, for the bundled content and test data.
QString SourcePath(const QString& relative);

// Copies every file under source into target, keeping the folders, so a test
// can change content files without touching the bundled ones.
bool CopyFolder(const QString& source, const QString& target);

// Replaces the file's bytes, making the file if it is missing.
bool WriteFile(const QString& path, const QByteArray& bytes);

// A content file (without Ctrl-Z) as a text box shows it: its lines, each
// followed by a line break. An empty or missing file is an empty box.
QString BoxText(const QString& path);

// The exit code of an event loop that a watchdog ended.
constexpr int WatchdogExitCode = -99;

// Guards a test that runs an event loop (the application's, or a modal
// dialog's): when the loop still runs after the given time, the test fails
// with what did not happen, and the loop ends, a modal dialog by being
// rejected, the application's with WatchdogExitCode. A fault then shows at
// once with its reason instead of as a hang.
class Watchdog
{
public:
    explicit Watchdog(const char* whatDidNotHappen, int seconds = EventBoundSeconds,
                      std::source_location where = std::source_location::current());

private:
    QTimer timer;
};

// Answers the next modal dialog with answer once it shows, while the caller
// runs what opens it: a click whose handler may wait for events before the
// dialog comes. It looks for the dialog every hundredth of a second.
class ModalAnswer
{
public:
    explicit ModalAnswer(std::function<void(QDialog*)> answer);

    bool Answered() const { return answered; }

private:
    QTimer poll;
    bool answered = false;
};

// Sets up the application the way the program's main block does, with the
// error box replaced by the recorder, on the offscreen platform (with the
// given settings, as "offscreen:configfile=...") and a print system that
// cannot reach a printer, then runs the test object.
int RunCourseTest(int argc, char** argv, QObject* test, const QByteArray& platform = "offscreen");

#define CAPITOL_TEST_MAIN(TestClass)             \
    int main(int argc, char** argv)              \
    {                                            \
        TestClass test;                          \
        return RunCourseTest(argc, argv, &test); \
    }

// The offscreen platform with the monitors of a file in tests/data: Qt's own
// offscreen monitor is 800 x 600, smaller than the screens are designed for.
#define CAPITOL_OFFSCREEN_MONITORS(file) "offscreen:configfile=" CAPITOL_SOURCE_DIR "/tests/data/" file

#define CAPITOL_TEST_MAIN_ON(TestClass, platform)          \
    int main(int argc, char** argv)                        \
    {                                                      \
        TestClass test;                                    \
        return RunCourseTest(argc, argv, &test, platform); \
    }
