/*
 * Turns a JSON layout into a top-level window and runs it as one screen of the program.
 * Construction reads the layout and keeps a failure instead of throwing it; ThrowBuildFailure
 * raises it later. Handler registers functions by name and ConnectHandlers ties them to the
 * buttons, so names used in the layout must be registered by then. Window events then tell
 * Application of activation, minimising and closing. Application must exist before a form is
 * built.
 */
#include "TForm.h"
#include "ControlFactory.h"
#include "FontConfigurationAhead.h"
#include "LayoutReader.h"
#include "PictureCache.h"
#include "TApplication.h"
#include "TaskbarEntry.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPalette>

#include <algorithm>

namespace {

// The frame and caption bar of a designed outer size: a window that is not
// fitted to its controls keeps that outer size.
constexpr QSize DesignedFrame(8, 34);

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

// The layout arrives as a function so that a failure to open it is raised inside the try below and
// kept like a fault in its contents.
void TForm::Build(const std::function<QByteArray()>& layout)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowIconText(Application->Title());
    // Controls lay out their text as they are built.
    WaitForFontConfiguration();
    try {
        ReadLayout(layout());
    } catch (...) {
        // Throwing out of the constructor would leave no form; the kept exception lets
        // TApplication::Start raise it under Guard, where OnException can report it.
        buildFailure = std::current_exception();
    }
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

// A layout that cannot be read starts nothing here: creating its screen reports it.
void TForm::DecodePicturesAhead(const QString& unitName)
{
    try {
        const QJsonObject layout = QJsonDocument::fromJson(StoredLayout(unitName)).object();
        for (const QJsonValue control : layout.value(QLatin1String("Controls")).toArray()) {
            LayoutReader reader(control.toObject(), unitName);
            const QString picture = reader.Resource("Picture", QStringLiteral("assets"));
            if (reader.String("Class") == QLatin1String("TImage") && !picture.isEmpty())
                DecodePictureAhead(picture);
        }
    } catch (const ELayoutError&) {
    }
}

// Painting the screen once off the screen lays out its text and rasterises
// its glyphs, and waits for its pictures.
void TForm::PrepareFirstShow()
{
    // Asking for the id creates the native window now rather than at the first show.
    winId();
    // At the screen's pixel ratio, so that the glyphs rasterised are those shown.
    const qreal ratio = devicePixelRatioF();
    // At a ratio of 2, an 800 x 600 window needs 1600 x 1200 pixels here; with the ratio set on
    // the image, render still draws in window coordinates.
    QImage scratch(size() * ratio, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(ratio);
    render(&scratch);
}

void TForm::ReadLayout(const QByteArray& layout)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(layout, &parseError);
    if (!document.isObject())
        throw ELayoutError(unitName + QStringLiteral(": ") + parseError.errorString());

    LayoutReader reader(document.object(), unitName);
    setWindowTitle(reader.String("Caption"));
    move(reader.Int("Left", 0), reader.Int("Top", 0));
    color = reader.Color("Color", clBtnFace);
    font = reader.Font("Font", TFont{});
    createHandler = reader.String("OnCreate");
    const bool autoSize = reader.Bool("AutoSize", false);
    const QSize clientSize(reader.Int("ClientWidth", 0), reader.Int("ClientHeight", 0));
    const QSize outerSize(reader.Int("Width", 0), reader.Int("Height", 0));

    QPalette ground = palette();
    ground.setColor(QPalette::Window, ToQColor(color));
    setPalette(ground);
    setAutoFillBackground(true);

    for (const QJsonValue control : reader.Array("Controls")) {
        LayoutReader controlReader(control.toObject(), unitName);
        ReadControl(controlReader);
    }
    reader.Finish();

    // Windowed controls always lie above pictures and labels.
    for (QWidget* control : controls) {
        // ReadControl enters just the windowed controls in tabOrders, so membership tells the two
        // kinds apart. Raising in layout order keeps later windowed controls above earlier ones.
        if (tabOrders.contains(control))
            control->raise();
    }
    ChainTabOrder();

    if (autoSize) {
        FitToControls();
        if (size() != clientSize) {
            const QString difference = QStringLiteral("fitted size %1 x %2 differs from the designed client area")
                                           .arg(width())
                                           .arg(height());
            if (designedSizeRequired)
                reader.Fail(difference);
            qWarning("%s: %s; the designed %d x %d is kept", qPrintable(unitName), qPrintable(difference),
                     clientSize.width(), clientSize.height());
            setFixedSize(clientSize);
        }
    } else {
        // A designed 408 x 334 gives a client area of 400 x 300. No fixed size is set, so this
        // window can be resized.
        resize(outerSize - DesignedFrame);
    }
}

void TForm::ReadControl(LayoutReader& reader)
{
    const QString name = reader.String("Name");
    if (name.isEmpty())
        reader.Fail(QStringLiteral("a control has no name"));
    reader.Rename(unitName + QLatin1Char('.') + name);
    const QRect bounds(reader.Int("Left", 0), reader.Int("Top", 0), reader.Int("Width", 0), reader.Int("Height", 0));
    const QString className = reader.String("Class");
    bool windowed = false;
    QWidget* control = CreateControl(className, this, bounds, reader, {font, color}, &windowed);
    if (!control)
        reader.Fail(QStringLiteral("unknown class %1").arg(className));
    control->setObjectName(name);
    controls.append(control);
    if (!reader.Bool("Visible", true))
        control->hide();
    // The default is the count of windowed controls read so far: the third one gets 2 if it names
    // no TabOrder.
    if (windowed)
        tabOrders.insert(control, reader.Int("TabOrder", int(tabOrders.size())));
    const QString onClick = reader.String("OnClick");
    if (!onClick.isEmpty()) {
        // ConnectHandlers casts to a button without a null check and relies on this test.
        if (!qobject_cast<QAbstractButton*>(control))
            reader.Fail(QStringLiteral("only a button has OnClick"));
        clickHandlers.insert(control, onClick);
    }
    reader.Finish();
}

// The client area becomes the box around the visible controls, moved to
// start at the top-left corner, and the window refuses resizing.
void TForm::FitToControls()
{
    // Visible controls at (10, 20) sized 100 x 30 and at (10, 60) sized 50 x 20 give a box at (10,
    // 20) of 100 x 60. Every control, hidden or not, then moves by (-10, -20).
    QRect box;
    for (QWidget* control : controls) {
        // Children of a window not yet shown are not visible, so isVisible would drop them all;
        // isHidden is true just for those hidden outright.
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
    // Each call links one control behind the one before it, so the pairs must run in ascending
    // order.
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
    // The first failure stays: if reading the layout broke off, controls are missing because of
    // that, and its message is the one worth reporting.
    if (!buildFailure)
        buildFailure = std::make_exception_ptr(
            ELayoutError(QStringLiteral("%1: no control %2 of the bound kind").arg(unitName, QLatin1String(name))));
}

void TForm::Handler(const char* name, std::function<void()> handler)
{
    handlers.insert(QLatin1String(name), std::move(handler));
}

void TForm::ConnectHandlers()
{
    if (!createHandler.isEmpty() && !handlers.contains(createHandler))
        throw ELayoutError(unitName + QStringLiteral(": no handler ") + createHandler);
    for (auto it = clickHandlers.constBegin(); it != clickHandlers.constEnd(); ++it) {
        const auto handler = handlers.constFind(it.value());
        if (handler == handlers.constEnd())
            throw ELayoutError(unitName + QStringLiteral(": no handler ") + it.value());
        // The connection holds its own copy of the function. Guard catches standard exceptions,
        // which must not pass from a slot into Qt's event loop.
        connect(qobject_cast<QAbstractButton*>(it.key()), &QAbstractButton::clicked, this,
                [run = *handler] { Application->Guard(run); });
    }
}

void TForm::RunCreateHandler()
{
    const auto handler = handlers.constFind(createHandler);
    if (handler != handlers.constEnd())
        Application->Guard(*handler);
}

void TForm::Show()
{
    Application->EndHandover();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

bool TForm::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate) {
        Application->ScreenActivated(this);
        // A screen that is activated again keeps its focus; the first control in tab order gets it
        // when nothing had it or its holder is no longer visible.
        QWidget* focused = focusWidget();
        if (!focused || !focused->isVisible())
            FocusFirstControl();
    }
    return handled;
}

void TForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    // Closing just hides the screen, so its state is there for the next Show. It must be hidden
    // first, or ActivateTopmostScreen could pick this same screen again.
    hide();
    Application->ActivateTopmostScreen();
}

// The program has one taskbar entry, its main window's, named with the
// application title.
void TForm::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, as when a window is restored; the
    // window's setup is needed just for shows the program makes.
    if (!event->spontaneous()) {
        SetWindowClass(this, Application->Title());
        if (Application->MainForm() != this)
            LeaveOffTaskbar(this);
    }
    QWidget::showEvent(event);
}

void TForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Each state change of the main window is passed on, since its return must bring back the
    // screens hidden with it. Another screen matters just when minimised, as the next one then
    // comes forward.
    if (Application->MainForm() == this)
        Application->MainFormStateChanged(isMinimized());
    else if (isMinimized())
        Application->ActivateTopmostScreen();
}
