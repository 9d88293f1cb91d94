#pragma once

#include <memory>

class TApplication;

// Starts on workers, before the application object exists, what creating the
// screens and the title screen's first paint will wait for.
void PrepareScreens();

// The course's application object, set up as the program starts it: the
// desktop's name for the program, the course's typefaces, colours and
// picture texts, and failures shown in the error box. The program, the tests,
// the soak, the benchmarks and the fuzzers all start the course this way and
// change only what they must (a recorder for the box, a silent sound output).
std::unique_ptr<TApplication> StartCourse(int& argc, char** argv);
