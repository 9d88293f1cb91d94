#include "UnWrite.h"

TFormWrite* FormWrite = nullptr;

TFormWrite::TFormWrite()
    : TForm(QStringLiteral("UnWrite"))
{
}
