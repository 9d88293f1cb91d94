#include "UnitR23.h"

TFormR23* FormR23 = nullptr;

TFormR23::TFormR23()
    : TForm(QStringLiteral("UnitR23"))
{
    Bind(Image1, "Image1");
    Bind(Image4, "Image4");
}
