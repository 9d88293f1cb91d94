#include "TPrintDialog.h"

#include <QPrintDialog>
#include <QWidget>

TPrintDialog::TPrintDialog(QWidget* owner)
    : QObject(owner)
    , owner(owner)
{
}

bool TPrintDialog::Execute()
{
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}
