#include "UT1.h"

TFT1* FT1 = nullptr;

TFT1::TFT1()
    : TForm(QStringLiteral("UT1"))
{
    Bind(Image1, "Image1");
}
