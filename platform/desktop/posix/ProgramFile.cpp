/*
 * Gives argv[0] as it was passed, decoded from the local encoding.
 */
#include "ProgramFile.h"

QString ProgramFilePath(int argc, char** argv)
{
    return argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString();
}
