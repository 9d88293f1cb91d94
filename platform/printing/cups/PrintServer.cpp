#include "PrintServer.h"

#include <QFile>

#include <cups/cups.h>

// CUPS keeps the server it talks to for each thread apart, so pointing this
// thread at a socket that cannot exist leaves every other thread's alone.
namespace {
constexpr char Nowhere[] = "/dev/null/no-print-server";
}

void AskPrintServerForPrinters()
{
    cups_dest_t* printers = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &printers);
    cupsFreeDests(count, printers);
}

QString PrintServerName()
{
    const QString server = QFile::decodeName(cupsServer());
    if (server.startsWith(QLatin1Char('/')))
        return server;
    return QStringLiteral("%1:%2").arg(server).arg(ippPort());
}

PrintServerOutOfReach::PrintServerOutOfReach()
{
    cupsSetServer(Nowhere);
}

// Back to the server the environment and the settings name.
PrintServerOutOfReach::~PrintServerOutOfReach()
{
    cupsSetServer(nullptr);
}
