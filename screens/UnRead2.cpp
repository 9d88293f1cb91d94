#include "UnRead2.h"
#include "UnitR21.h"
#include "UnitR22.h"
#include "UnitR23.h"

TFormRead2* FormRead2 = nullptr;

TFormRead2::TFormRead2()
    : TForm(QStringLiteral("UnRead2"))
{
    Bind(Image1, "Image1");
    Bind(BitBtn1, "BitBtn1");
    Bind(BitBtn2, "BitBtn2");
    Bind(BitBtn3, "BitBtn3");
    Handler("BitBtn1Click", [this] { BitBtn1Click(); });
    Handler("BitBtn2Click", [this] { BitBtn2Click(); });
    Handler("BitBtn3Click", [this] { BitBtn3Click(); });
}

void TFormRead2::BitBtn1Click()
{
    FormR21->Show();
}

void TFormRead2::BitBtn2Click()
{
    Form2->Show();
}

void TFormRead2::BitBtn3Click()
{
    FormR23->Show();
}
