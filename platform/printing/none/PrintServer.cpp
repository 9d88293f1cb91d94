#include "PrintServer.h"

// Without a print server the dialog asks only the machine itself.

void AskPrintServerForPrinters() { }

QString PrintServerName()
{
    return {};
}

PrintServerOutOfReach::PrintServerOutOfReach() = default;

PrintServerOutOfReach::~PrintServerOutOfReach() = default;
