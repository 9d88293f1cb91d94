#include "UnRead1.h"
#include "UnitR11.h"
#include "UnitR12.h"
#include "UnitR13.h"

TFormRead1* FormRead1 = nullptr;

TFormRead1::TFormRead1()
    : TForm(QStringLiteral("UnRead1"))
{
    Bind(Image1, "Image1");
    Bind(BitBtn1, "BitBtn1");
    Bind(BitBtn2, "BitBtn2");
    Bind(BitBtn3, "BitBtn3");
    Handler("BitBtn1Click", [this] { BitBtn1Click(); });
    Handler("BitBtn2Click", [this] { BitBtn2Click(); });
    Handler("BitBtn3Click", [this] { BitBtn3Click(); });
}

void TFormRead1::BitBtn1Click()
{
    FormR11->Show();
}

void TFormRead1::BitBtn2Click()
{
    FormR12->Show();
}

void TFormRead1::BitBtn3Click()
{
    FormR13->Show();
}
