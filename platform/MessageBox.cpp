#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace {

MessageBoxRecorder& Recorder()
{
    static MessageBoxRecorder recorder;
    return recorder;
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

    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    if (active) {
        active->activateWindow();
        if (focused)
            focused->setFocus(Qt::OtherFocusReason);
    }
}
