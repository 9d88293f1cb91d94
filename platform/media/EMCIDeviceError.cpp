/*
 * Keeps the message as UTF-8, so what() can return its bytes.
 */
#include "EMCIDeviceError.h"

EMCIDeviceError::EMCIDeviceError(const QString& message)
    : message(message.toStdString())
{
}
