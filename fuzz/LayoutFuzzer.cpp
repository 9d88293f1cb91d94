// A screen built from arbitrary bytes as its stored layout: whatever the
// bytes, building ends with the screen made and at most a layout error.
#include "CourseStart.h"
#include "LayoutReader.h"
#include "TApplication.h"
#include "TForm.h"

#include <cstdint>

namespace {

class FuzzedScreen : public TForm
{
public:
    explicit FuzzedScreen(const QByteArray& layout)
        : TForm(QStringLiteral("Fuzzed"), layout)
    {
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const std::unique_ptr<TApplication> application = StartCourse(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzedScreen screen(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        screen.ThrowBuildFailure();
    } catch (const ELayoutError&) {
    }
    return 0;
}
