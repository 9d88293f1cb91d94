#include "UT6.h"

TFT6* FT6 = nullptr;

TFT6::TFT6()
    : TForm(QStringLiteral("UT6"))
{
    Bind(Image1, "Image1");
}
