#include "MessageBox.h"
#include "DesktopWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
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

// Ctrl+C copies the box as the system's message box copies it: caption,
// text and buttons between lines of dashes, so that a learner can paste the
// message into a report.
void CopyOnRequest(QMessageBox& box)
{
    auto* copy = new QAction(&box);
    copy->setShortcut(QKeySequence::Copy);
    QObject::connect(copy, &QAction::triggered, &box, [&box] {
        const QString rule = QStringLiteral("---------------------------\n");
        QString buttons;
        for (const QAbstractButton* button : box.buttons())
            buttons += button->text().remove(QLatin1Char('&')) + QStringLiteral("   ");
        QApplication::clipboard()->setText(rule + box.windowTitle() + QLatin1Char('\n') + rule + box.text()
                                           + QLatin1Char('\n') + rule + buttons + QLatin1Char('\n') + rule);
    });
    box.addAction(copy);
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
    CopyOnRequest(box);
    LeaveOffTaskbar(&box);
    box.exec();

    if (active) {
        active->activateWindow();
        if (focused)
            focused->setFocus(Qt::OtherFocusReason);
    }
}
