/*
 * Turns an exception's UTF-8 text into the message of a stop box.
 */
#include "ErrorBox.h"
#include "MessageBox.h"
#include "TApplication.h"

QString ErrorBoxText(const QString& message)
{
    // Compares character codes: "Failed" gains a full stop, "Failed!" does not, since '!' (33)
    // comes before '.' (46).
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(const std::exception& error)
{
    ShowStopBox(Application->Title(), ErrorBoxText(QString::fromUtf8(error.what())));
}
