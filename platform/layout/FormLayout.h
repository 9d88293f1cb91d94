#pragma once

#include "LayoutError.h"
#include "MediaButtons.h"
#include "TFont.h"

#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <variant>

// A screen's stored layout as typed values: the screen's own properties and
// each control's, of the control's class. A property the layout leaves out
// has its default here; a control's font and colour left out are its
// screen's. The one reader of layouts, for the program and the build alike.
//
// Each class of control has its properties; the class names a layout gives
// ("Class": "TMemo") are these types' ClassName, and whether the control is
// windowed (takes the keyboard, lies above pictures and labels) is theirs.

struct TImageProperties
{
    static constexpr const char* ClassName = "TImage";
    static constexpr bool Windowed = false;
    // The picture's file name as the layout gives it, and its resource.
    QString Picture;
    QString PicturePath;
};

struct TLabelProperties
{
    static constexpr const char* ClassName = "TLabel";
    static constexpr bool Windowed = false;
    QString Caption;
    TFont Font;
    TColor Color = clBtnFace;
    bool WordWrap = false;
    bool AutoSize = true;
};

struct TBitBtnProperties
{
    static constexpr const char* ClassName = "TBitBtn";
    static constexpr bool Windowed = true;
    QString GlyphPath;
    QString AccessibleName;
    bool TabStop = true;
};

struct TEditProperties
{
    static constexpr const char* ClassName = "TEdit";
    static constexpr bool Windowed = true;
    TFont Font;
    QString Text;
    QString AccessibleName;
};

struct TMemoProperties
{
    static constexpr const char* ClassName = "TMemo";
    static constexpr bool Windowed = true;
    TFont Font;
    TColor Color = clWindow;
    bool WordWrap = true;
    bool TabStop = true;
    bool VerticalScrollBar = false;
    bool HorizontalScrollBar = false;
    bool Framed = true;
    QStringList Lines;
};

struct TMediaPlayerProperties
{
    static constexpr const char* ClassName = "TMediaPlayer";
    static constexpr bool Windowed = true;
    TButtonSet VisibleButtons = TButtonSet().set();
    TButtonSet EnabledButtons = TButtonSet().set();
    bool AutoEnable = true;
    bool AutoRewind = true;
    QString FileName;
};

// Every class of control a layout can hold: this list is the one place that
// names them.
using ControlProperties = std::variant<TImageProperties, TLabelProperties, TBitBtnProperties, TEditProperties,
                                       TMemoProperties, TMediaPlayerProperties>;

struct ControlLayout
{
    QString Name;
    QRect Bounds;
    bool Visible = true;
    // The place in the tab order of a windowed control.
    int TabOrder = 0;
    // The handler of a button's click, if the layout names one.
    QString OnClick;
    ControlProperties Properties;

    QString ClassName() const;
    bool Windowed() const;
};

struct FormLayout
{
    QString Caption;
    QPoint Position;
    TColor Color = clBtnFace;
    TFont Font;
    // The creation handler, if the layout names one.
    QString OnCreate;
    bool AutoSize = false;
    QSize ClientSize;
    QSize OuterSize;
    QList<ControlLayout> Controls;
};

// Reads the layout of the unit (its name starts every message) into layout.
// Raises ELayoutError at the first fault: an unknown key, a value of the wrong
// type, an unknown class, colour, character set or button, a picture that does
// not exist, a name that a field or handler cannot have. What was read before
// the fault stays in layout, so a screen can be made of it all the same.
void ReadFormLayout(const QByteArray& json, const QString& unitName, FormLayout& layout);

// The properties of one control of the class, read from a stored layout's
// object as a screen's control is, with the platform's font and colour for
// what it does not say: for a control made on its own.
ControlProperties ReadControlProperties(const QString& className, const QJsonObject& object, const QString& where);
template <class Properties> Properties ReadControlProperties(const QJsonObject& object, const QString& where)
{
    return std::get<Properties>(ReadControlProperties(QString::fromLatin1(Properties::ClassName), object, where));
}
