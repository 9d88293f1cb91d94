#pragma once

#include "PrintServerWait.h"

#include <QObject>
#include <QPrinter>

#include <memory>

class QWidget;

// The print dialog: a component of a screen that is never drawn on it. It owns
// the printer that the dialog sets up, a real printer or a PDF file.
class TPrintDialog : public QObject
{
    Q_OBJECT

public:
    explicit TPrintDialog(QWidget* owner);

    // Shows the dialog, modal over its screen; true when the user chose Print.
    // The print server is asked for its printers first, off the user-interface
    // thread and for a few seconds at most, while the screens answer input;
    // one that does not answer is named in the error box and the dialog then
    // offers printing to a PDF file alone. A click while the server is asked
    // shows nothing more.
    bool Execute();
    // The printer as the dialog last set it up.
    QPrinter* Printer();

private:
    PrintServerAnswer AskPrintServer();

    QWidget* owner;
    // The print server is being asked, in an event loop of Execute's own.
    bool asking = false;
    // Made when first needed: setting up a printer asks the print system for
    // its printers, which the screen's creation need not wait for.
    std::unique_ptr<QPrinter> printer;
};
