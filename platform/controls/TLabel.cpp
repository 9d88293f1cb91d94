#include "TLabel.h"
#include "ScreenColor.h"
#include "ScreenFont.h"
#include "TextOutlines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

TLabel::TLabel(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLabel::Load(const TLabelProperties& properties)
{
    caption = properties.Caption;
    font = properties.Font;
    color = properties.Color;
    wordWrap = properties.WordWrap;
    setAccessibleName(caption);
    const int textWidth = LayOut();
    if (properties.AutoSize)
        resize(textWidth, std::max(1, layout.lineCount()) * LineHeight(font));
}

// The caption, its font and the stored width never change, so the text is
// laid out once, when the label is loaded.
int TLabel::LayOut()
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setText(caption);
    layout.setFont(ToQFont(font));
    layout.setTextOption(option);
    const int wrapWidth = width();
    const int lineHeight = LineHeight(font);
    const QFontMetricsF metrics(layout.font());
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A line is laid out only once it has a width; without word wrap the
        // whole caption stays on one line whatever the width.
        line.setLineWidth(wrapWidth);
        const int row = line.lineNumber();
        line.setPosition(QPointF(0, row * lineHeight + (lineHeight - line.height()) / 2));
        widest = std::max(widest, wordWrap ? line.naturalTextWidth() : line.horizontalAdvance());
        // An italic letter may reach past its advance; the box keeps its ink.
        const QString text = caption.mid(line.textStart(), line.textLength()).trimmed();
        widest = std::max(widest, metrics.boundingRect(text).right());
    }
    layout.endLayout();
    return int(std::ceil(widest));
}

int TLabel::LineCount() const
{
    return layout.lineCount();
}

QString TLabel::LineText(int line) const
{
    const QTextLine laidOut = layout.lineAt(line);
    return caption.mid(laidOut.textStart(), laidOut.textLength());
}

// Large text is filled as outlines on a scaled screen, so that a heading
// keeps its design's weight (TextOutlines.h).
void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(color));
    painter.setPen(TextColorOn(font.Color, color));
    if (DrawnAsOutlines(layout.font(), devicePixelRatioF()))
        FillTextOutlines(painter, layout);
    else
        layout.draw(&painter, QPointF(0, 0));
}
