#include "UT3.h"

TFT3* FT3 = nullptr;

TFT3::TFT3()
    : TForm(QStringLiteral("UT3"))
{
    Bind(Image1, "Image1");
}
