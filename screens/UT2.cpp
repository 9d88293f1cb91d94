#include "UT2.h"

TFT2* FT2 = nullptr;

TFT2::TFT2()
    : TForm(QStringLiteral("UT2"))
{
    Bind(Image1, "Image1");
}
