#include "MessageBox.h"
#include "TaskbarEntry.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace {

MessageBoxRecorder& Recorder()
{
    static MessageBoxRecorder recorder;
    return recorder;
}

// Window managers set the caption beside an icon and up to three buttons in
// a bar as high as a line of the caption; a box as wide as its short text
// would cut the caption short.
void KeepCaptionWhole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
    grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

void SetMessageBoxRecorder(MessageBoxRecorder recorder)
{
    Recorder() = std::move(recorder);
}

void ShowStopBox(const QString& caption, const QString& text)
{
    if (Recorder()) {
        Recorder()(caption, text);
        return;
    }
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QPointer<QWidget> active = QApplication::activeWindow();
    QPointer<QWidget> focused = active ? active->focusWidget() : nullptr;

    // A dialog of the active window, which window managers give neither a
    // minimise nor a maximise box.
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, active,
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.setWindowModality(Qt::ApplicationModal);
    KeepCaptionWhole(box);
    LeaveOffTaskbar(&box);
    box.exec();

    if (active) {
        active->activateWindow();
        if (focused)
            focused->setFocus(Qt::OtherFocusReason);
    }
}
