/*
 * Runs Fontconfig's initialisation on a thread of its own, to be joined later; without Fontconfig
 * both calls do nothing.
 */
#include "FontConfigurationAhead.h"

#ifdef CAPITOL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <future>

namespace {

std::future<void>& Loading()
{
    static std::future<void> loading;
    return loading;
}

} // namespace

void LoadFontConfigurationAhead()
{
    Loading() = std::async(std::launch::async, [] { FcInit(); });
}

void WaitForFontConfiguration()
{
    // get() leaves the future invalid, so a second wait, or one with no load begun, returns at
    // once.
    if (Loading().valid())
        Loading().get();
}
#else
void LoadFontConfigurationAhead() {}
void WaitForFontConfiguration() {}
#endif
