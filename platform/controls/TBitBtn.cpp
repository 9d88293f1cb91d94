/*
 * Draws a button from a bitmap face and a frame, both chosen from the focus and the pressed state
 * at each paint. Load stores only the face's path; the first paint that needs the image fetches it
 * from the picture cache and keeps it. FacePosition and DrawFrame take the state as arguments, so
 * they work for any state and not just the current one.
 */
#include "TBitBtn.h"
#include "ScreenColor.h"
#include "FocusRect.h"
#include "PictureCache.h"
#include "PixelFrame.h"

#include <QKeyEvent>
#include <QPainter>

TBitBtn::TBitBtn(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void TBitBtn::Load(const TBitBtnProperties& properties)
{
    facePath = properties.GlyphPath;
    setAccessibleName(properties.AccessibleName);
    if (!properties.TabStop)
        setFocusPolicy(Qt::ClickFocus);
}

void TBitBtn::Show()
{
    show();
}

void TBitBtn::Hide()
{
    // Qt hands the focus of a widget being hidden to the next one in the tab order, so the focus
    // has to be cleared before hide().
    if (hasFocus())
        clearFocus();
    hide();
}

// Decoded when the button is first painted, once for every button that shows it.
const QImage& TBitBtn::Face() const
{
    // A face that comes back null is asked for again at the next call, since null also means not
    // yet fetched.
    if (face.isNull() && !facePath.isEmpty())
        face = CachedFace(facePath);
    return face;
}

QPoint TBitBtn::FacePosition(bool focused, bool pressed) const
{
    // The inner area leaves out the frame: two pixels a side at rest, one when focused or pressed.
    // For a button 75 wide and a face 60 wide, x is 2 + (71 - 60 + 1) / 2 = 8 at rest, 1 + (73 -
    // 60 + 1) / 2 = 8 when focused, and 9 when pressed, so only a press moves the face.
    QRect inner = rect().adjusted(2, 2, -2, -2);
    if (focused || pressed)
        inner = rect().adjusted(1, 1, -1, -1);
    if (pressed)
        inner.translate(1, 1);
    // Integer division truncates toward zero, as the centring rule wants.
    const int dx = (inner.width() - Face().width() + 1) / 2;
    // A face larger than the area gives a negative offset and hangs over on both sides: 71 - 75 +
    // 1 = -3 halves to -1, not -2.
    const int dy = (inner.height() - Face().height() + 1) / 2;
    return inner.topLeft() + QPoint(dx, dy);
}

void TBitBtn::DrawFrame(QPainter& painter, bool focused, bool pressed) const
{
    const QColor frame = ToQColor(clWindowFrame);
    // The pressed frame is flat and the same with or without focus, so this case returns before
    // focus is looked at.
    if (pressed) {
        painter.fillRect(rect(), ToQColor(clBtnFace));
        DrawPixelOutline(painter, rect(), frame);
        DrawPixelOutline(painter, rect().adjusted(1, 1, -1, -1), ToQColor(clBtnShadow));
        return;
    }
    QRect area = rect();
    if (focused) {
        DrawPixelOutline(painter, area, frame);
        area.adjust(1, 1, -1, -1);
    }
    DrawPixelBevel(painter, area, palette(), false, ToQColor(clBtnFace));
}

void TBitBtn::paintEvent(QPaintEvent*)
{
    const bool focused = hasFocus();
    const bool pressed = isDown();
    QPainter painter(this);
    DrawFrame(painter, focused, pressed);
    // On a scaled screen the face is drawn scaled as a whole, smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(FacePosition(focused, pressed), Face());
    if (focused)
        DrawFocusRect(painter, rect().adjusted(4, 4, -4, -4));
}

void TBitBtn::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter click as soon as the key goes down; Space is left to QAbstractButton, which
    // clicks when it is released.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
