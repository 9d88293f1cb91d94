#include "TPrintDialog.h"
#include "FailureGuard.h"
#include "PrintServer.h"
#include "PrintServerWait.h"
#include "ScreenStack.h"

#include <QGuiApplication>
#include <QPrintDialog>
#include <QScopedValueRollback>
#include <QWidget>

#include <optional>
#include <stdexcept>

namespace {

// A working print server lists its printers within milliseconds on the
// machine and well within a second across a school's network (CUPS itself
// looks for network printers for a quarter of a second). One that has not
// answered in five seconds is taken for one that will not: the learner, who
// waits with a busy pointer on a course that still answers, is then offered
// the PDF file.
constexpr std::chrono::seconds PrintServerBound{5};

// The learner is told through the error box, as of any failure, and the
// print goes on.
void Tell(const QString& message)
{
    Guard([&] { throw std::runtime_error(message.toStdString()); });
}

// The pointer shows that the course is busy, and still answers, while it lives.
struct BusyPointer
{
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

TPrintDialog::TPrintDialog(QWidget* owner)
    : QObject(owner)
    , owner(owner)
{
}

QPrinter* TPrintDialog::Printer()
{
    if (!printer)
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return printer.get();
}

PrintServerAnswer TPrintDialog::AskPrintServer()
{
    const QScopedValueRollback<bool> busy(asking, true);
    const BusyPointer pointer;
    return WaitForPrintServer(PrintServerBound);
}

// Qt's dialog and printer ask the print server on this thread, so where the
// server does not answer they are kept from it and offer the PDF file alone.
bool TPrintDialog::Execute()
{
    if (asking)
        return false;
    const PrintServerAnswer answer = AskPrintServer();
    if (answer == PrintServerAnswer::ProgramEnding)
        return false;
    std::optional<PrintServerOutOfReach> outOfReach;
    if (answer == PrintServerAnswer::Silent) {
        Tell(QStringLiteral("The print server \"%1\" does not answer, so the sheet can be printed to a PDF file only")
                 .arg(PrintServerName()));
        outOfReach.emplace();
    }
    QPrintDialog dialog(Printer(), owner);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The keyboard goes back to the screens, not to wherever the window
    // manager sends it when the dialog goes.
    if (ScreenStack* stack = ScreenStack::Current())
        stack->ActivateTopmost();
    return accepted;
}
