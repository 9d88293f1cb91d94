#pragma once

#include "TFont.h"

#include <QLineEdit>

class LayoutReader;

// A single-line answer field with the platform defaults: window colour,
// single border, no length limit, the screen's font.
class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent);

    void Load(LayoutReader& reader, const TFont& parentFont);
};
