#include "UnListen.h"

TFormListen* FormListen = nullptr;

TFormListen::TFormListen()
    : TForm(QStringLiteral("UnListen"))
{
    Bind(Image1, "Image1");
    Bind(Image2, "Image2");
}
