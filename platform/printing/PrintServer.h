#pragma once

#include <QString>

// The print system's server, as the print dialog meets it: each backend asks
// it for its printers as the dialog does, names it, and can keep the dialog
// of one thread away from it.

// Asks the server for its list of printers and returns when it has answered,
// whatever it said (a machine with no server answers at once). Blocks as long
// as the server keeps it waiting: call it off the user-interface thread.
void AskPrintServerForPrinters();

// The server as its technician names it: a host and port, or a socket's path;
// empty where the print system has none. Reads only local settings.
QString PrintServerName();

// While it lives, the print system reaches no server from the thread that
// made it, so that the print dialog and the printer made on that thread offer
// printing to a PDF file alone, at once.
class PrintServerOutOfReach
{
public:
    PrintServerOutOfReach();
    ~PrintServerOutOfReach();
    PrintServerOutOfReach(const PrintServerOutOfReach&) = delete;
    PrintServerOutOfReach& operator=(const PrintServerOutOfReach&) = delete;
};
