#pragma once

#include "FormLayout.h"

#include "TFont.h"

#include <QTextLayout>
#include <QWidget>


// Static text: an opaque box in the label's colour with the caption drawn
// left-aligned from its top-left corner, wrapped between words within the
// label's width when WordWrap is set, the box sized to the laid-out text.
class TLabel : public QWidget
{
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent);

    void Load(const TLabelProperties& properties);
    const QString& Caption() const { return caption; }
    int LineCount() const;
    // The part of the caption laid out on a line, as the label breaks it.
    QString LineText(int line) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the caption out in lines one line height apart, wrapped within the
    // stored width; returns the width of the widest line.
    int LayOut();

    QString caption;
    TFont font;
    TColor color = clBtnFace;
    bool wordWrap = false;
    QTextLayout layout;
};
