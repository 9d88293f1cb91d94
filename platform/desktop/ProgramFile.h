#pragma once

#include <QString>

// The path of the program's executable file, from which the application
// title is derived: on Linux as the program was started (argv[0]), on Windows
// the file the system loaded, whatever the command line called it.
QString ProgramFilePath(int argc, char** argv);
