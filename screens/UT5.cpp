#include "UT5.h"

TFT5* FT5 = nullptr;

TFT5::TFT5()
    : TForm(QStringLiteral("UT5"))
{
    Bind(Image1, "Image1");
}
