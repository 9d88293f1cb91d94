/*
 * Runs Qt's print dialog on a printer made at first use and then kept, so settings carry over to
 * the next Execute.
 */
#include "TPrintDialog.h"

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
    return dialog.exec() == QDialog::Accepted;
}
