/*
 * Draws a row of media buttons and runs their commands on one MediaDevice. A mouse release, the
 * Space key and PressButton lead to Click, which runs the command and then moves the automatic
 * enabled set on; the device reports back through DeviceNotified, which updates the same set.
 * ShownButtons fixes the order on which rectangles, hit tests, mark moves and painting rest.
 * Commands need Open first, or Device throws, while Mode, Position and Length also answer with no
 * device.
 */
#include "TMediaPlayer.h"
#include "EMCIDeviceError.h"
#include "FailureGuard.h"
#include "FocusRect.h"
#include "PixelFrame.h"
#include "ScreenColor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

constexpr int ButtonWidth = 29;
// Neighbouring buttons share their one-pixel border.
constexpr int ButtonStep = ButtonWidth - 1;

// A button's picture: filled shapes in its colour when the button is enabled,
// their grey outlines when it is not.
struct Glyph
{
    QList<QPolygon> shapes;
    QColor color;
    // Left empty in the table's entries and computed from the shapes once the table is built; used
    // to centre the glyph.
    QRect bounds;
};

QPolygon Bar(int left, int top, int right, int bottom)
{
    return QPolygon({QPoint(left, top), QPoint(right, top), QPoint(right, bottom), QPoint(left, bottom)});
}

QRect BoundsOf(const QList<QPolygon>& shapes)
{
    // Starts as a null rectangle, which adds nothing when united with the first shape's.
    QRect bounds;
    for (const QPolygon& shape : shapes)
        bounds |= shape.boundingRect();
    return bounds;
}

// The same shapes pointing the other way, left for right.
QList<QPolygon> Mirrored(QList<QPolygon> shapes)
{
    // Reflects within the shapes' own bounds, so the result covers the same box. The next glyph
    // spans x 0 to 7: its triangle's tip moves from 5 to 2 and its bar from 6..7 to 1..0.
    const QRect bounds = BoundsOf(shapes);
    for (QPolygon& shape : shapes) {
        for (QPoint& point : shape)
            point.setX(bounds.left() + bounds.right() - point.x());
    }
    return shapes;
}

const Glyph& GlyphOf(TMPBtnType button)
{
    // Built at the first call and shared by all players. The entries are indexed by TMPBtnType, so
    // their order must follow the enum's.
    static const std::array<Glyph, MPButtonCount> glyphs = [] {
        const QColor green(0, 160, 0);
        const QColor yellow(255, 255, 0);
        const QColor blue(0, 0, 255);
        const QColor red(224, 0, 0);
        const QPolygon triangle({QPoint(0, 0), QPoint(5, 5), QPoint(0, 10)});
        const QList<QPolygon> next{triangle, Bar(6, 0, 7, 10)};
        const QList<QPolygon> step{QPolygon({QPoint(0, 1), QPoint(4, 5), QPoint(0, 9)}),
                                   QPolygon({QPoint(5, 1), QPoint(9, 5), QPoint(5, 9)})};
        const QPolygon disc({QPoint(3, 0), QPoint(5, 0), QPoint(8, 3), QPoint(8, 5), QPoint(5, 8), QPoint(3, 8),
                             QPoint(0, 5), QPoint(0, 3)});
        const QPolygon arrowUp({QPoint(0, 5), QPoint(5, 0), QPoint(10, 5)});
        std::array<Glyph, MPButtonCount> table = {{
            {{triangle}, green, {}},
            {{Bar(0, 0, 2, 10), Bar(5, 0, 7, 10)}, yellow, {}},
            {{Bar(0, 0, 8, 8)}, red, {}},
            {next, blue, {}},
            {Mirrored(next), blue, {}},
            {step, blue, {}},
            {Mirrored(step), blue, {}},
            {{disc}, red, {}},
            {{arrowUp, Bar(0, 7, 10, 8)}, blue, {}},
        }};
        for (Glyph& glyph : table)
            glyph.bounds = BoundsOf(glyph.shapes);
        return table;
    }();
    return glyphs[button];
}

} // namespace

TMediaPlayer::TMediaPlayer(QWidget* parent)
    : QWidget(parent)
{
    visibleButtons.set();
    enabledButtons.set();
    setFocusPolicy(Qt::StrongFocus);
}

void TMediaPlayer::Load(const TMediaPlayerProperties& properties)
{
    visibleButtons = properties.VisibleButtons;
    enabledButtons = properties.EnabledButtons;
    autoEnable = properties.AutoEnable;
    autoRewind = properties.AutoRewind;
    FileName = properties.FileName;
    // ShownButtons reads visibleButtons, so the mark can be placed only after that is set. With no
    // button shown it falls back to btPlay, which keeps it a valid value.
    const QList<TMPBtnType> shown = ShownButtons();
    marked = shown.isEmpty() ? btPlay : shown.first();
}

void TMediaPlayer::Open()
{
    // Closing first means that if the new device's constructor throws, the player is left closed
    // and not holding the earlier track.
    Close();
    device = std::make_unique<MediaDevice>(FileName);
    device->OnNotify = [this] { DeviceNotified(); };
    autoEnabled.Opened(device->CanPlay());
    update();
}

void TMediaPlayer::Close()
{
    device.reset();
    autoEnabled.Closed();
    update();
}

// The way commands reach the device: with none open they end in an exception, which Click's guard
// receives.
MediaDevice& TMediaPlayer::Device() const
{
    if (!device)
        throw EMCIDeviceError(QStringLiteral("No MCI device open"));
    return *device;
}

bool TMediaPlayer::Play()
{
    MediaDevice& track = Device();
    // With AutoRewind a track standing at its end starts over. An end reached by Next counts as
    // well, since only the position is compared.
    if (autoRewind && track.Position() == track.Length())
        track.SeekToStart();
    return track.Play();
}

bool TMediaPlayer::Pause()
{
    MediaDevice& track = Device();
    // Pause works as a toggle. A paused track resumes, or is played by Play if resuming fails; in
    // modes other than playing and paused there is nothing to do, which counts as success.
    switch (track.Mode()) {
    case mpPlaying:
        return track.Pause();
    case mpPaused:
        return track.Resume() || Play();
    default:
        return true;
    }
}

void TMediaPlayer::Stop()
{
    Device().Stop();
}

void TMediaPlayer::Next()
{
    Device().SeekToEnd();
}

void TMediaPlayer::Previous()
{
    Device().SeekToStart();
}

TMPModes TMediaPlayer::Mode() const
{
    return device ? device->Mode() : mpNotReady;
}

qint64 TMediaPlayer::Position() const
{
    return device ? device->Position() : 0;
}

qint64 TMediaPlayer::Length() const
{
    return device ? device->Length() : 0;
}

bool TMediaPlayer::IsButtonEnabled(TMPBtnType button) const
{
    // AutoEnable decides which set counts: the one that follows the device, or the stored one.
    return (autoEnable ? autoEnabled.Enabled() : enabledButtons).test(button);
}

QList<TMPBtnType> TMediaPlayer::ShownButtons() const
{
    QList<TMPBtnType> shown;
    // Walks the enum's values upward, so the buttons stand in enum order from left to right.
    for (int button = 0; button < MPButtonCount; ++button) {
        if (visibleButtons.test(button))
            shown.append(TMPBtnType(button));
    }
    return shown;
}

QRect TMediaPlayer::ButtonRect(TMPBtnType button) const
{
    const qsizetype index = ShownButtons().indexOf(button);
    if (index < 0)
        return {};
    // The third shown button has index 2 and starts at 2 * 28 = 56, the same column in which the
    // second, 28 to 56, ends. Hidden buttons leave no gap, and for them the result is an empty
    // rectangle.
    return QRect(int(index) * ButtonStep, 0, ButtonWidth, height());
}

std::optional<TMPBtnType> TMediaPlayer::ButtonAt(const QPoint& point) const
{
    for (TMPBtnType button : ShownButtons()) {
        // In a column shared by two buttons the left one wins, because it is tested first.
        if (ButtonRect(button).contains(point))
            return button;
    }
    return std::nullopt;
}

void TMediaPlayer::MoveMark(int step)
{
    const QList<TMPBtnType> shown = ShownButtons();
    if (shown.isEmpty())
        return;
    // The mark stops at the ends and does not wrap round: with three buttons, a step right from
    // index 2 gives 3, which is bounded back to 2.
    const qsizetype index = shown.indexOf(marked) + step;
    marked = shown[qBound<qsizetype>(0, index, shown.size() - 1)];
    update();
}

// A click updates the enabled buttons only when its command went through; a
// key updates them whatever the device said.
void TMediaPlayer::Click(TMPBtnType button, bool byKeyboard)
{
    Guard([&] {
        // An exception here leaves the lambda before After is reached, so with no device open even
        // a key leaves the enabled buttons as they were.
        const bool done = RunAction(button);
        if (autoEnable && (byKeyboard || (done && device)))
            autoEnabled.After(button);
    });
    update();
}

// Returns whether the command went through. Stop, Next and Previous report no result, so they
// count as done unless they throw.
bool TMediaPlayer::RunAction(TMPBtnType button)
{
    switch (button) {
    case btPlay:
        return Play();
    case btPause:
        return Pause();
    case btStop:
        Stop();
        return true;
    case btNext:
        Next();
        return true;
    case btPrev:
        Previous();
        return true;
    case btStep:
    case btBack:
    case btRecord:
    case btEject:
        // A track can neither be stepped through, recorded nor ejected.
        Device();
        return false;
    }
    return false;
}

// The end of a play, or a play cut off; a play that failed is reported as a
// failed command is, after the buttons show the device stopped.
void TMediaPlayer::DeviceNotified()
{
    // Without AutoEnable the notification changes nothing that is drawn, so no repaint is needed.
    if (autoEnable) {
        autoEnabled.Notified(device->Mode());
        update();
    }
    const QString failure = device->TakePlayFailure();
    if (!failure.isEmpty())
        Guard([&] { throw EMCIDeviceError(failure); });
}

void TMediaPlayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (TMPBtnType button : ShownButtons())
        DrawButton(painter, button);
}

// A button: the window frame outline shared with its neighbours, a raised
// bevel (sunken while pressed) and the glyph centred, moved down and right
// while pressed; the marked button of a focused player has a focus rectangle.
void TMediaPlayer::DrawButton(QPainter& painter, TMPBtnType button) const
{
    const QRect box = ButtonRect(button);
    // An empty optional equals no button, so without a press none is drawn down. The button also
    // rises while the pointer is dragged off it.
    const bool down = pressed == button && pressedOver;
    DrawPixelOutline(painter, box, ToQColor(clWindowFrame));
    DrawPixelBevel(painter, box.adjusted(1, 1, -1, -1), palette(), down, ToQColor(clBtnFace));

    const Glyph& glyph = GlyphOf(button);
    // Puts the glyph's centre on the button's. In the first button, x 0 to 28, the centre is 14;
    // the play triangle spans 0 to 5 with centre 2, so it is moved by 12 and covers 12 to 17, or
    // 13 to 18 while pressed.
    const QPoint origin = box.center() - glyph.bounds.center() + (down ? QPoint(1, 1) : QPoint());
    if (IsButtonEnabled(button)) {
        painter.setPen(glyph.color.darker(170));
        painter.setBrush(glyph.color);
    } else {
        painter.setPen(ToQColor(clBtnShadow));
        painter.setBrush(Qt::NoBrush);
    }
    // Unscaled, a one-pixel pen fills the pixels right of and below its
    // points; scaled, it is centred on them. Half a pixel across and down
    // puts a scaled outline where the unscaled one lies.
    const QPointF scaledShift = painter.device()->devicePixelRatioF() == 1 ? QPointF() : QPointF(0.5, 0.5);
    painter.translate(scaledShift);
    for (const QPolygon& shape : glyph.shapes)
        painter.drawPolygon(shape.translated(origin));
    // Taken back so that the focus rectangle and the next button, drawn with the same painter, are
    // not shifted.
    painter.translate(-scaledShift);

    if (hasFocus() && button == marked)
        DrawFocusRect(painter, box.adjusted(3, 3, -3, -3));
}

void TMediaPlayer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<TMPBtnType> button = ButtonAt(event->position().toPoint());
    if (!button || !IsButtonEnabled(*button))
        return;
    // The widget under a press has the mouse to itself until the release.
    pressed = button;
    pressedOver = true;
    // The mark follows the mouse, so the arrow keys and Space go on from the button last pressed.
    marked = *button;
    update();
}

void TMediaPlayer::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed)
        return;
    // Off the buttons ButtonAt gives an empty optional, which differs from the held button, so
    // that case needs no test of its own.
    const bool over = ButtonAt(event->position().toPoint()) == pressed;
    if (over != pressedOver) {
        pressedOver = over;
        update();
    }
}

void TMediaPlayer::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed || event->button() != Qt::LeftButton)
        return;
    // Copied because the press is cleared before the command runs: whatever Click sets off then
    // finds no button held. Releasing elsewhere clears the press without a command.
    const TMPBtnType button = *pressed;
    const bool over = ButtonAt(event->position().toPoint()) == button;
    pressed.reset();
    update();
    if (over)
        Click(button, false);
}

void TMediaPlayer::PressButton(TMPBtnType button)
{
    // The entry for presses that come without mouse or key. It makes the checks that a mouse press
    // makes, then runs as a mouse click does, leaving the mark where it is.
    if (ShownButtons().contains(button) && IsButtonEnabled(button))
        Click(button, false);
}

void TMediaPlayer::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        MoveMark(-1);
        break;
    case Qt::Key_Right:
        MoveMark(1);
        break;
    case Qt::Key_Space:
        if (enabledButtons.test(marked))
            Click(marked, true);
        break;
    default:
        // QWidget ignores the event, which lets the parent widget handle keys the player has no
        // use for.
        QWidget::keyPressEvent(event);
    }
}
