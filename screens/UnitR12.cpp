#include "UnitR12.h"

TFormR12* FormR12 = nullptr;

TFormR12::TFormR12()
    : TForm(QStringLiteral("UnitR12"))
{
    Bind(Image1, "Image1");
    Bind(Image3, "Image3");
}
