/*
 * Turns a control's layout record into a widget: the type of properties it holds picks the Make
 * overload, so each type in the variant needs one here.
 */
#include "ControlFactory.h"
#include "TBitBtn.h"
#include "TEdit.h"
#include "TImage.h"
#include "TLabel.h"
#include "TMediaPlayer.h"
#include "TMemo.h"

namespace {

// The control that each class of properties makes.
TImage* Make(const TImageProperties&, QWidget* parent)
{
    return new TImage(parent);
}
TLabel* Make(const TLabelProperties&, QWidget* parent)
{
    return new TLabel(parent);
}
TBitBtn* Make(const TBitBtnProperties&, QWidget* parent)
{
    return new TBitBtn(parent);
}
TEdit* Make(const TEditProperties&, QWidget* parent)
{
    return new TEdit(parent);
}
TMemo* Make(const TMemoProperties&, QWidget* parent)
{
    return new TMemo(parent);
}
TMediaPlayer* Make(const TMediaPlayerProperties&, QWidget* parent)
{
    return new TMediaPlayer(parent);
}

} // namespace

QWidget* CreateControl(const ControlLayout& layout, QWidget* parent)
{
    return std::visit(
        [&layout, parent](const auto& properties) -> QWidget* {
            // The pointer keeps its concrete class, so Load is looked up there; the lambda's
            // stated return type gives std::visit the one common type it requires.
            auto* control = Make(properties, parent);
            control->setGeometry(layout.Bounds);
            control->Load(properties);
            return control;
        },
        layout.Properties);
}
