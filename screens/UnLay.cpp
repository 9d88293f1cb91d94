#include "UnLay.h"

TFormLay* FormLay = nullptr;

TFormLay::TFormLay()
    : TForm(QStringLiteral("UnLay"))
{
    Bind(Image1, "Image1");
}
