#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes a JPEG picture at full size to 24-bit colour with the decoder's
// default, best-quality settings. A broken picture gives a null image and the
// decoder's own message; it never ends the process.
QImage DecodeJpeg(const QByteArray& data, QString* error = nullptr);
