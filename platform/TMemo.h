#pragma once

#include "TFont.h"
#include "TStrings.h"

#include <QPlainTextEdit>

class LayoutReader;

// A multi-line text box: its lines are paragraphs, wrapped at the box's
// width; border, scroll bars, colour and font come from the stored layout.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent);

    void Load(LayoutReader& reader, const TFont& parentFont);
    void Show();
    void Hide();

    const TFont& Font() const { return font; }
    TStrings* const Lines;

private:
    TFont font;
    TStrings lines;
};
