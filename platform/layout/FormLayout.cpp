/*
 * Turns a stored JSON layout into a FormLayout, and a single control's object into its properties.
 * ReadFormLayout reads the screen's own values first, because controls fall back on its font and
 * colour, then gives each control a LayoutReader of its own. The control's class name selects the
 * variant alternative, whose Read overload takes the keys of that class; ReadControl takes the
 * keys that do not depend on it. Each reader ends with Finish, which refuses keys that were not
 * asked for, so a new property must be read before that call.
 */
#include "FormLayout.h"
#include "LayoutReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>

namespace {

bool IsIdentifier(const QString& name)
{
    // The first character cannot be a digit: "Button1" passes, "1Button" and an empty name do not.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}

QString HandlerName(LayoutReader& reader, const char* key)
{
    const QString name = reader.String(key);
    // A handler is optional: an absent or empty name is returned as empty, and only a name that is
    // given is checked.
    if (!name.isEmpty() && !IsIdentifier(name))
        reader.Fail(QStringLiteral("%1 \"%2\" is not a handler's name").arg(QLatin1String(key), name));
    return name;
}

// What a control inherits from its screen when its layout does not say.
struct Inherited
{
    // Held by reference, so the font must outlive this object: ReadFormLayout lends the layout's
    // own font, ReadControlProperties a local one.
    const TFont& font;
    TColor color;
};

void Read(LayoutReader& reader, const Inherited&, TImageProperties& image)
{
    // The key is read twice: once as a path that must exist, once as the bare name. Asking again
    // is harmless, since the reader keeps its read keys in a set.
    image.PicturePath = reader.Resource("Picture", QStringLiteral("assets"));
    image.Picture = reader.String("Picture");
}

void Read(LayoutReader& reader, const Inherited& inherited, TLabelProperties& label)
{
    label.Caption = reader.String("Caption");
    label.Font = reader.Font("Font", inherited.font);
    label.Color = reader.Color("Color", inherited.color);
    // The fallback is the member's own initial value, so the default is written only once, in the
    // struct.
    label.WordWrap = reader.Bool("WordWrap", label.WordWrap);
    label.AutoSize = reader.Bool("AutoSize", label.AutoSize);
}

void Read(LayoutReader& reader, const Inherited&, TBitBtnProperties& button)
{
    button.GlyphPath = reader.Resource("Glyph", QStringLiteral("assets"));
    button.AccessibleName = reader.String("AccessibleName");
    button.TabStop = reader.Bool("TabStop", button.TabStop);
}

void Read(LayoutReader& reader, const Inherited& inherited, TEditProperties& edit)
{
    edit.Font = reader.Font("Font", inherited.font);
    edit.Text = reader.String("Text");
    edit.AccessibleName = reader.String("AccessibleName");
}

void Read(LayoutReader& reader, const Inherited& inherited, TMemoProperties& memo)
{
    memo.Font = reader.Font("Font", inherited.font);
    // Unlike a label, a memo without a colour keeps its own default, clWindow, and does not take
    // the screen's.
    memo.Color = reader.Color("Color", memo.Color);
    // There is no field for this key. It is read so that Finish accepts it, and false is refused.
    if (!reader.Bool("ReadOnly", true))
        reader.Fail(QStringLiteral("a text box is always read-only"));
    memo.WordWrap = reader.Bool("WordWrap", memo.WordWrap);
    memo.TabStop = reader.Bool("TabStop", memo.TabStop);

    const QString scrollBars = reader.String("ScrollBars", QStringLiteral("ssNone"));
    memo.VerticalScrollBar = scrollBars == QLatin1String("ssVertical") || scrollBars == QLatin1String("ssBoth");
    memo.HorizontalScrollBar = scrollBars == QLatin1String("ssHorizontal") || scrollBars == QLatin1String("ssBoth");
    // "ssBoth" has set both flags above, so a text that set neither is valid only if it is
    // "ssNone".
    if (!memo.VerticalScrollBar && !memo.HorizontalScrollBar && scrollBars != QLatin1String("ssNone"))
        reader.Fail(QStringLiteral("unknown ScrollBars %1").arg(scrollBars));

    const QString border = reader.String("BorderStyle", QStringLiteral("bsSingle"));
    memo.Framed = border == QLatin1String("bsSingle");
    if (!memo.Framed && border != QLatin1String("bsNone"))
        reader.Fail(QStringLiteral("unknown BorderStyle %1").arg(border));

    for (const QJsonValue line : reader.Array("Lines")) {
        if (!line.isString())
            reader.Fail(QStringLiteral("Lines must be texts"));
        memo.Lines.append(line.toString());
    }
}

TButtonSet ReadButtons(LayoutReader& reader, const char* key)
{
    // An absent key means every button, while an empty list means none; Array alone could not tell
    // the two apart.
    if (!reader.Has(key))
        return TButtonSet().set();
    TButtonSet buttons;
    for (const QJsonValue value : reader.Array(key)) {
        const std::optional<TMPBtnType> button = ButtonFromName(value.toString());
        if (!button)
            reader.Fail(QStringLiteral("%1 names an unknown button %2").arg(QLatin1String(key), value.toString()));
        // Fail throws, so button holds a value here. A name listed twice sets the same bit again.
        buttons.set(std::size_t(*button));
    }
    return buttons;
}

void Read(LayoutReader& reader, const Inherited&, TMediaPlayerProperties& player)
{
    player.VisibleButtons = ReadButtons(reader, "VisibleButtons");
    player.EnabledButtons = ReadButtons(reader, "EnabledButtons");
    player.AutoEnable = reader.Bool("AutoEnable", player.AutoEnable);
    player.AutoRewind = reader.Bool("AutoRewind", player.AutoRewind);
    player.FileName = reader.String("FileName");
}

// The properties of the class of that name, read; false for an unknown class.
template <std::size_t Index = 0>
bool ReadProperties(const QString& className, LayoutReader& reader, const Inherited& inherited,
                    ControlProperties& properties)
{
    // The recursion tries the alternatives in the variant's order and stops one past the last. For
    // "TEdit", indexes 0 to 2 do not match and index 3 does.
    if constexpr (Index == std::variant_size_v<ControlProperties>) {
        return false;
    } else {
        using Properties = std::variant_alternative_t<Index, ControlProperties>;
        if (className != QLatin1String(Properties::ClassName))
            return ReadProperties<Index + 1>(className, reader, inherited, properties);
        // emplace first builds the alternative with its defaults, which Read then uses as
        // fallbacks; the type of the reference it returns picks the overload.
        Read(reader, inherited, properties.template emplace<Index>());
        return true;
    }
}

void ReadControl(LayoutReader& reader, const QString& unitName, const Inherited& inherited, FormLayout& form)
{
    ControlLayout control;
    control.Name = reader.String("Name");
    if (control.Name.isEmpty())
        reader.Fail(QStringLiteral("a control has no name"));
    if (!IsIdentifier(control.Name))
        reader.Fail(QStringLiteral("a control's name \"%1\" is not a name a field can have").arg(control.Name));
    // Only the controls read so far are compared, so of two with the same name the later one is
    // reported.
    const bool taken = std::any_of(form.Controls.cbegin(), form.Controls.cend(),
                                   [&control](const ControlLayout& other) { return other.Name == control.Name; });
    if (taken)
        reader.Fail(QStringLiteral("two controls are named %1").arg(control.Name));
    // The name has passed its checks, so from here on messages name the control as well as the
    // unit, as in "UnMenu.BitBtn1".
    reader.Rename(unitName + QLatin1Char('.') + control.Name);
    control.Bounds
        = QRect(reader.Int("Left", 0), reader.Int("Top", 0), reader.Int("Width", 0), reader.Int("Height", 0));
    const QString className = reader.String("Class");
    // Must come before Windowed() and the OnClick test below, which both ask the alternative
    // chosen here.
    if (!ReadProperties(className, reader, inherited, control.Properties))
        reader.Fail(QStringLiteral("unknown class %1").arg(className));
    control.Visible = reader.Bool("Visible", true);
    if (control.Windowed()) {
        // The default tab place is the number of windowed controls before this one: after a button
        // and a label, an edit gets 1. For a control that is not windowed the key is never read,
        // so Finish refuses it.
        const auto windowed = std::count_if(form.Controls.cbegin(), form.Controls.cend(),
                                            [](const ControlLayout& other) { return other.Windowed(); });
        control.TabOrder = reader.Int("TabOrder", int(windowed));
    }
    // Read for every class, so that a handler on anything but a button gets its own message and
    // not the one for an unknown key.
    control.OnClick = HandlerName(reader, "OnClick");
    if (!control.OnClick.isEmpty() && !std::holds_alternative<TBitBtnProperties>(control.Properties))
        reader.Fail(QStringLiteral("only a button has OnClick"));
    reader.Finish();
    // Appended only after Finish has passed, so a control with a fault does not enter the form.
    form.Controls.append(control);
}

} // namespace

QString ControlLayout::ClassName() const
{
    return std::visit([](const auto& properties) { return QString::fromLatin1(properties.ClassName); }, Properties);
}

bool ControlLayout::Windowed() const
{
    return std::visit([](const auto& properties) { return properties.Windowed; }, Properties);
}

ControlProperties ReadControlProperties(const QString& className, const QJsonObject& object, const QString& where)
{
    LayoutReader reader(object, where);
    const TFont font;
    ControlProperties properties;
    if (!ReadProperties(className, reader, Inherited{font, clBtnFace}, properties))
        reader.Fail(QStringLiteral("unknown class %1").arg(className));
    // Only the keys of the class were read, so Name, Left or Visible in this object is refused.
    reader.Finish();
    return properties;
}

void ReadFormLayout(const QByteArray& json, const QString& unitName, FormLayout& layout)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject())
        throw ELayoutError(unitName + QStringLiteral(": ") + parseError.errorString());

    LayoutReader reader(document.object(), unitName);
    layout.Caption = reader.String("Caption");
    layout.Position = QPoint(reader.Int("Left", 0), reader.Int("Top", 0));
    layout.Color = reader.Color("Color", clBtnFace);
    layout.Font = reader.Font("Font", TFont{});
    layout.OnCreate = HandlerName(reader, "OnCreate");
    layout.AutoSize = reader.Bool("AutoSize", false);
    layout.ClientSize = QSize(reader.Int("ClientWidth", 0), reader.Int("ClientHeight", 0));
    layout.OuterSize = QSize(reader.Int("Width", 0), reader.Int("Height", 0));
    const Inherited inherited{layout.Font, layout.Color};
    // Controls are added to those already in layout, and the duplicate test and default tab order
    // count these too, so the caller should pass a layout without controls.
    for (const QJsonValue control : reader.Array("Controls")) {
        if (!control.isObject())
            reader.Fail(QStringLiteral("a control must be an object"));
        LayoutReader controlReader(control.toObject(), unitName);
        ReadControl(controlReader, unitName, inherited, layout);
    }
    reader.Finish();
}
