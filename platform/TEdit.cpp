/*
 * Sets up a line edit from a layout.
 */
#include "TEdit.h"
#include "LayoutReader.h"

TEdit::TEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(32767);
}

void TEdit::Load(LayoutReader& reader, const TFont& parentFont)
{
    const TFont font = reader.Font("Font", parentFont);
    setFont(font.ToQFont());
    // A QFont carries no colour, so the font's colour has to go into the palette.
    QPalette colors = palette();
    colors.setColor(QPalette::Text, ToQColor(font.Color));
    setPalette(colors);
    setText(reader.String("Text"));
    setAccessibleName(reader.String("AccessibleName"));
}
