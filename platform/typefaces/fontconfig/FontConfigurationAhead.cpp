#include "FontConfigurationAhead.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <system_error>

namespace {

std::future<void>& Loading()
{
    static std::future<void> loading;
    return loading;
}

} // namespace

// Without a thread to run it on, Qt loads the configuration when it first needs it.
void LoadFontConfigurationAhead()
{
    try {
        Loading() = std::async(std::launch::async, [] { FcInit(); });
    } catch (const std::system_error&) {
    }
}

void WaitForFontConfiguration()
{
    if (Loading().valid())
        Loading().get();
}
