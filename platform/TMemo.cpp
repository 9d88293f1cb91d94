#include "TMemo.h"
#include "LayoutReader.h"

#include <QJsonArray>

TMemo::TMemo(QWidget* parent)
    : QPlainTextEdit(parent)
    , Lines(&lines)
    , lines(this)
{
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(1);
}

void TMemo::Load(LayoutReader& reader, const TFont& parentFont)
{
    font = reader.Font("Font", parentFont);
    setFont(font.ToQFont());

    QPalette colors = palette();
    colors.setColor(QPalette::Base, ToQColor(reader.Color("Color", clWindow)));
    colors.setColor(QPalette::Text, ToQColor(font.Color));
    setPalette(colors);

    setReadOnly(reader.Bool("ReadOnly", false));
    // A read-only box still shows the caret, which the learner can place with the mouse.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                            (isReadOnly() ? Qt::NoTextInteraction : Qt::TextEditable));
    if (!reader.Bool("WordWrap", true))
        setLineWrapMode(QPlainTextEdit::NoWrap);
    if (!reader.Bool("TabStop", true))
        setFocusPolicy(Qt::ClickFocus);
    setTabChangesFocus(true);

    const QString scrollBars = reader.String("ScrollBars", QStringLiteral("ssNone"));
    const bool vertical = scrollBars == QLatin1String("ssVertical") || scrollBars == QLatin1String("ssBoth");
    const bool horizontal = scrollBars == QLatin1String("ssHorizontal") || scrollBars == QLatin1String("ssBoth");
    if (!vertical && !horizontal && scrollBars != QLatin1String("ssNone"))
        reader.Fail(QStringLiteral("unknown ScrollBars %1").arg(scrollBars));
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);

    const QString border = reader.String("BorderStyle", QStringLiteral("bsSingle"));
    if (border == QLatin1String("bsNone"))
        setFrameStyle(QFrame::NoFrame);
    else if (border != QLatin1String("bsSingle"))
        reader.Fail(QStringLiteral("unknown BorderStyle %1").arg(border));

    const QJsonArray designed = reader.Array("Lines");
    QStringList text;
    for (const QJsonValue line : designed)
        text.append(line.toString());
    lines.AddStrings(text);
}

void TMemo::Show()
{
    show();
}

void TMemo::Hide()
{
    if (hasFocus())
        clearFocus();
    hide();
}
