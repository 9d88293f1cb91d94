#include "UT4.h"

TFT4* FT4 = nullptr;

TFT4::TFT4()
    : TForm(QStringLiteral("UT4"))
{
    Bind(Image1, "Image1");
}
