#include "UnitR11.h"

TFormR11* FormR11 = nullptr;

TFormR11::TFormR11()
    : TForm(QStringLiteral("UnitR11"))
{
    Bind(Image1, "Image1");
    Bind(Image3, "Image3");
}
