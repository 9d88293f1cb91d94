#pragma once

#include <QObject>
#include <QPrinter>

class QWidget;

// The print dialog: a component of a screen that is never drawn on it. It owns
// the printer that the dialog sets up, a real printer or a PDF file.
class TPrintDialog : public QObject
{
    Q_OBJECT

public:
    explicit TPrintDialog(QWidget* owner);

    // Shows the dialog, modal over its screen; true when the user chose Print.
    bool Execute();
    // The printer as the dialog last set it up.
    QPrinter* Printer() { return &printer; }

private:
    QWidget* owner;
    QPrinter printer{QPrinter::HighResolution};
};
