#pragma once

#include "FormLayout.h"

#include "TFont.h"

#include <QLineEdit>


// A single-line answer field with the platform defaults: window colour,
// single border, no length limit, the screen's font.
class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent);

    void Load(const TEditProperties& properties);
};
