#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

// Every error box the program would have shown, as "caption|text", in order.
QStringList& RecordedBoxes();

class TForm;

// Shows a screen and waits until it is the active window.
bool Activate(TForm* form);

// A folder of the source tree, for the bundled content and test data.
QString SourcePath(const QString& relative);

// Sets up the application the way the program's main block does, with the
// error box replaced by the recorder, then runs the test object.
int RunCourseTest(int argc, char** argv, QObject* test);

#define CAPITOL_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TestClass test;                                                                            \
        return RunCourseTest(argc, argv, &test);                                                   \
    }
