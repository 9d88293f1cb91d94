#include "UnitR22.h"

TForm2* Form2 = nullptr;

TForm2::TForm2()
    : TForm(QStringLiteral("UnitR22"))
{
    Bind(Image1, "Image1");
    Bind(Image3, "Image3");
}
