#include "UnitR21.h"

TFormR21* FormR21 = nullptr;

TFormR21::TFormR21()
    : TForm(QStringLiteral("UnitR21"))
{
    Bind(Image1, "Image1");
    Bind(Image3, "Image3");
}
