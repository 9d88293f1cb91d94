#include "ProgramFile.h"

#include <windows.h>

#include <vector>

// A command line may name the program without its extension, in other letter
// case, or not at all; the module's file name is the file itself.
QString ProgramFilePath(int, char**)
{
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        if (length < path.size())
            return QString::fromWCharArray(path.data(), int(length));
        path.resize(path.size() * 2);
    }
}
