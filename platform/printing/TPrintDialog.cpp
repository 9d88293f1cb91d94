#include "TPrintDialog.h"
#include "ScreenStack.h"

#include <QPrintDialog>
#include <QWidget>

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

bool TPrintDialog::Execute()
{
    QPrintDialog dialog(Printer(), owner);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The keyboard goes back to the screens, not to wherever the window
    // manager sends it when the dialog goes.
    if (ScreenStack* stack = ScreenStack::Current())
        stack->ActivateTopmost();
    return accepted;
}
