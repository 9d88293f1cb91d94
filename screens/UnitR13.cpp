#include "UnitR13.h"

TFormR13* FormR13 = nullptr;

TFormR13::TFormR13()
    : TForm(QStringLiteral("UnitR13"))
{
    Bind(Image1, "Image1");
    Bind(Image3, "Image3");
}
