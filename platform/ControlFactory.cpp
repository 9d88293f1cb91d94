/*
 * Maps a layout's class name to a control type, then creates, places and loads that control
 * through one shared template. Only the settings passed on to Load differ between the types.
 */
#include "ControlFactory.h"
#include "LayoutReader.h"
#include "TBitBtn.h"
#include "TEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TMediaPlayer.h"
#include "TMemo.h"

namespace {

// The settings are whatever the type's Load takes after the reader: none for a picture, font and
// colour for a label, the font alone for a memo.
template <class Control, class... Settings>
Control* Make(QWidget* parent, const QRect& bounds, LayoutReader& reader, const Settings&... settings)
{
    auto* control = new Control(parent);
    control->setGeometry(bounds);
    control->Load(reader, settings...);
    return control;
}

} // namespace

QWidget* CreateControl(const QString& className, QWidget* parent, const QRect& bounds, LayoutReader& reader,
                       const ControlDefaults& defaults, bool* windowed)
{
    *windowed = false;
    if (className == QLatin1String("TImage"))
        return Make<TImage>(parent, bounds, reader);
    if (className == QLatin1String("TLabel"))
        return Make<TLabel>(parent, bounds, reader, defaults.Font, defaults.Color);
    *windowed = true;
    if (className == QLatin1String("TBitBtn"))
        return Make<TBitBtn>(parent, bounds, reader);
    if (className == QLatin1String("TMemo"))
        return Make<TMemo>(parent, bounds, reader, defaults.Font);
    if (className == QLatin1String("TEdit"))
        return Make<TEdit>(parent, bounds, reader, defaults.Font);
    if (className == QLatin1String("TMediaPlayer"))
        return Make<TMediaPlayer>(parent, bounds, reader);
    // The windowed flag is already true here, so a caller must check for null before relying on
    // it.
    return nullptr;
}
