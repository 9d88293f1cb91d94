#include "UnHlavni.h"
#include "UnMenu.h"

TFormHlavni* FormHlavni = nullptr;

TFormHlavni::TFormHlavni()
    : TForm(QStringLiteral("UnHlavni"))
{
    Bind(Image1, "Image1");
    Bind(BitBtn1, "BitBtn1");
    Bind(Image2, "Image2");
    Bind(Image3, "Image3");
    Bind(Image6, "Image6");
    Bind(Image4, "Image4");
    Bind(Image5, "Image5");
    Handler("BitBtn1Click", [this] { BitBtn1Click(); });
}

void TFormHlavni::BitBtn1Click()
{
    FormMenu->Show();
}
