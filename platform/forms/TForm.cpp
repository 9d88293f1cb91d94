#include "TForm.h"
#include "ControlFactory.h"
#include "DesktopWindows.h"
#include "FailureGuard.h"
#include "FontConfigurationAhead.h"
#include "KeyboardScrolling.h"
#include "ScreenColor.h"
#include "ScreenPlacement.h"
#include "ScreenStack.h"
#include "StaleFocusTracking.h"
#include "TBitBtn.h"
#include "TMemo.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPalette>
#include <QWindow>

#include <algorithm>

namespace {

bool designedSizeRequired = false;

} // namespace

void TForm::RequireDesignedSize(bool required)
{
    designedSizeRequired = required;
}

TForm::TForm(const QString& unitName)
    : QWidget(nullptr, Qt::Window)
    , unitName(unitName)
{
    Build([this] { return StoredLayout(this->unitName); });
}

TForm::TForm(const QString& unitName, const QByteArray& layout)
    : QWidget(nullptr, Qt::Window)
    , unitName(unitName)
{
    Build([&layout] { return layout; });
}

void TForm::Build(const std::function<QByteArray()>& layout)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    if (const ScreenStack* stack = ScreenStack::Current())
        setWindowIconText(stack->Title());
    // Controls lay out their text as they are built.
    WaitForFontConfiguration();
    FormLayout read;
    try {
        ReadFormLayout(layout(), unitName, read);
    } catch (...) {
        buildFailure = std::current_exception();
    }
    // What was read before a fault is built all the same.
    BuildFrom(read);
}

void TForm::ThrowBuildFailure() const
{
    if (buildFailure)
        std::rethrow_exception(buildFailure);
}

QByteArray TForm::StoredLayout(const QString& unitName)
{
    QFile file(QStringLiteral(":/layouts/%1.json").arg(unitName));
    if (!file.open(QIODevice::ReadOnly))
        throw ELayoutError(unitName + QStringLiteral(": no stored layout"));
    return file.readAll();
}

// Painting the screen once off the screen lays out its text and rasterises
// its glyphs, and waits for its pictures. It paints into one device pixel:
// every control still paints itself whole, clipped to that pixel, so no
// image of the screen's size is made for it and given back.
void TForm::PrepareFirstShow()
{
    winId();
    // At the screen's pixel ratio, so that the glyphs rasterised are those shown.
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.setDevicePixelRatio(devicePixelRatioF());
    render(&pixel);
}

void TForm::BuildFrom(const FormLayout& layout)
{
    setWindowTitle(layout.Caption);
    designedPlace = layout.Position;
    placedAt = designedPlace;
    move(designedPlace);
    font = layout.Font;
    QPalette ground = palette();
    ground.setColor(QPalette::Window, ToQColor(layout.Color));
    setPalette(ground);
    setAutoFillBackground(true);

    for (const ControlLayout& controlLayout : layout.Controls) {
        QWidget* control = CreateControl(controlLayout, this);
        control->setObjectName(controlLayout.Name);
        controls.append(control);
        if (!controlLayout.Visible)
            control->hide();
        if (controlLayout.Windowed())
            tabOrders.insert(control, controlLayout.TabOrder);
        if (qobject_cast<TBitBtn*>(control))
            control->installEventFilter(this);
    }

    // Windowed controls always lie above pictures and labels.
    for (QWidget* control : controls) {
        if (tabOrders.contains(control))
            control->raise();
    }
    ChainTabOrder();
    if (buildFailure)
        return;

    if (layout.AutoSize) {
        FitToControls();
        if (size() != layout.ClientSize) {
            const QString difference = QStringLiteral("fitted size %1 x %2 differs from the designed client area")
                                           .arg(width())
                                           .arg(height());
            if (designedSizeRequired) {
                buildFailure = std::make_exception_ptr(ELayoutError(unitName + QStringLiteral(": ") + difference));
                return;
            }
            qWarning("%s: %s; the designed %d x %d is kept", qPrintable(unitName), qPrintable(difference),
                     layout.ClientSize.width(), layout.ClientSize.height());
            setFixedSize(layout.ClientSize);
        }
    } else {
        resize(layout.OuterSize.shrunkBy(DesignedFrame));
    }
}

// The client area becomes the box around the visible controls, moved to
// start at the top-left corner, and the window refuses resizing.
void TForm::FitToControls()
{
    QRect box;
    for (QWidget* control : controls) {
        if (!control->isHidden())
            box |= control->geometry();
    }
    for (QWidget* control : controls)
        control->move(control->pos() - box.topLeft());
    setFixedSize(box.size());
}

QList<QWidget*> TForm::TabOrder() const
{
    QList<QWidget*> ordered = tabOrders.keys();
    std::stable_sort(ordered.begin(), ordered.end(),
                     [this](QWidget* a, QWidget* b) { return tabOrders[a] < tabOrders[b]; });
    return ordered;
}

void TForm::ChainTabOrder()
{
    const QList<QWidget*> ordered = TabOrder();
    for (qsizetype i = 1; i < ordered.size(); ++i)
        setTabOrder(ordered[i - 1], ordered[i]);
}

void TForm::FocusFirstControl()
{
    for (QWidget* control : TabOrder()) {
        if (control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QWidget* TForm::FindControl(const char* name) const
{
    for (QWidget* control : controls) {
        if (control->objectName() == QLatin1String(name))
            return control;
    }
    return nullptr;
}

// A control missing from a layout that was read whole is a fault of the layout.
void TForm::MissedControl(const char* name)
{
    if (!buildFailure)
        buildFailure = std::make_exception_ptr(
            ELayoutError(QStringLiteral("%1: no control %2 of the bound kind").arg(unitName, QLatin1String(name))));
}

void TForm::OnCreate(std::function<void()> handler)
{
    createHandler = std::move(handler);
}

void TForm::OnClick(QAbstractButton* button, std::function<void()> handler)
{
    connect(button, &QAbstractButton::clicked, this, [run = std::move(handler)] { Guard(run); });
}

void TForm::RunCreateHandler()
{
    if (createHandler)
        Guard(createHandler);
}

void TForm::Show()
{
    ScreenStack* stack = ScreenStack::Current();
    if (!placed) {
        placed = true;
        const QMargins frame = FrameOfShownScreens();
        awaitingFrame = frame.isNull() && stack && stack->IsMain(this);
        PlaceInsideWorkArea(frame.isNull() ? DesignedFrame : frame);
    }
    if (stack)
        stack->Show(this);
}

// The designed place of the screen's frame, moved inside the work area where
// the screen in the given frame would reach outside it. A screen that fits is
// not moved: its window keeps the place it was made for.
void TForm::PlaceInsideWorkArea(const QMargins& frame)
{
    const QPoint place = PlacedInside(QRect(designedPlace, size().grownBy(frame)), DesktopMonitors());
    if (place == placedAt)
        return;
    placedAt = place;
    // A native window made ahead and not yet framed takes a move as the place
    // of its client area, as though it had no frame; the frame then goes
    // round it.
    const QWindow* native = windowHandle();
    move(native && native->frameMargins().isNull() ? place + QPoint(frame.left(), frame.top()) : place);
}

bool TForm::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // The main screen, shown first, was placed in the designed frame; once the
    // window manager has framed it, it is placed in the frame it has.
    if (event->type() == QEvent::Move && awaitingFrame && windowHandle() && !windowHandle()->frameMargins().isNull()) {
        awaitingFrame = false;
        PlaceInsideWorkArea(windowHandle()->frameMargins());
    }
    if (event->type() == QEvent::WindowActivate) {
        if (ScreenStack* stack = ScreenStack::Current())
            stack->Activated(this);
        QWidget* focused = focusWidget();
        if (!focused || !focused->isVisible())
            FocusFirstControl();
    }
    return handled;
}

void TForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (ScreenStack* stack = ScreenStack::Current())
        stack->Closed(this);
}

// The program has one taskbar entry, its main window's, named with the
// application title. A screen shown again has not been activated yet: what
// Qt kept of its last activation goes before the next one comes.
void TForm::showEvent(QShowEvent* event)
{
    DropStaleFocusTracking(windowHandle());
    ScreenStack* stack = ScreenStack::Current();
    if (stack && !event->spontaneous()) {
        SetWindowClass(this, stack->Title());
        if (!stack->IsMain(this))
            LeaveOffTaskbar(this);
    }
    QWidget::showEvent(event);
}

// A key that no control used may scroll the screen's text box; Up and Down
// are free only where no control has the focus.
void TForm::keyPressEvent(QKeyEvent* event)
{
    if (!ScrollByKey(*event, !focusWidget()))
        QWidget::keyPressEvent(event);
}

// A picture button would move the focus on Up and Down; on a screen with a
// text box to scroll, they scroll it.
bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<TBitBtn*>(watched))
        return ScrollByKey(*static_cast<QKeyEvent*>(event), true);
    return QWidget::eventFilter(watched, event);
}

bool TForm::ScrollByKey(const QKeyEvent& key, bool arrowsFree)
{
    TMemo* box = OnlyScrollableBox(controls);
    const std::optional<Scroll> scroll = box ? ScrollOf(key, arrowsFree) : std::nullopt;
    if (scroll)
        ScrollBox(box, *scroll);
    return scroll.has_value();
}

void TForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    ScreenStack* stack = ScreenStack::Current();
    if (stack && event->type() == QEvent::WindowStateChange)
        stack->StateChanged(this, isMinimized());
}
