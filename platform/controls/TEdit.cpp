/*
 * Sets a line edit's font, text colour, text and accessible name from stored properties.
 */
#include "TEdit.h"
#include "ScreenFont.h"
#include "ScreenColor.h"

TEdit::TEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(32767);
}

void TEdit::Load(const TEditProperties& properties)
{
    setFont(ToQFont(properties.Font));
    // Only the text role is changed, on a copy, so the other palette colours stay as inherited.
    QPalette colors = palette();
    colors.setColor(QPalette::Text, ToQColor(properties.Font.Color));
    setPalette(colors);
    setText(properties.Text);
    setAccessibleName(properties.AccessibleName);
}
