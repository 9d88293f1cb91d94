#include "UnRead1.h"

TFormRead1* FormRead1 = nullptr;

TFormRead1::TFormRead1()
    : TForm(QStringLiteral("UnRead1"))
{
    Bind(Image1, "Image1");
}
