#include "UnRead2.h"

TFormRead2* FormRead2 = nullptr;

TFormRead2::TFormRead2()
    : TForm(QStringLiteral("UnRead2"))
{
    Bind(Image1, "Image1");
}
