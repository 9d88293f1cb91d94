#include "UnUoE.h"
#include "LoadTextFile.h"
#include "UT1.h"
#include "UT2.h"
#include "UT3.h"
#include "UT4.h"
#include "UT5.h"
#include "UT6.h"

TFormUoE* FormUoE = nullptr;

TFormUoE::TFormUoE()
    : TForm(QStringLiteral("UnUoE"))
{
    Bind(Image1, "Image1");
    Bind(Label1, "Label1");
    Bind(BitBtn1, "BitBtn1");
    Bind(BitBtn2, "BitBtn2");
    Bind(BitBtn3, "BitBtn3");
    Bind(BitBtn4, "BitBtn4");
    Bind(BitBtn5, "BitBtn5");
    Bind(BitBtn6, "BitBtn6");
    Bind(Memo1, "Memo1");
    Handler("FormCreate", [this] { FormCreate(); });
    Handler("BitBtn1Click", [this] { BitBtn1Click(); });
    Handler("BitBtn2Click", [this] { BitBtn2Click(); });
    Handler("BitBtn3Click", [this] { BitBtn3Click(); });
    Handler("BitBtn4Click", [this] { BitBtn4Click(); });
    Handler("BitBtn5Click", [this] { BitBtn5Click(); });
    Handler("BitBtn6Click", [this] { BitBtn6Click(); });
}

void TFormUoE::FormCreate()
{
    LoadTextFile(Memo1, "texty\\UoE\\THEORY.txt");
}

void TFormUoE::BitBtn1Click()
{
    FT1->Show();
}

void TFormUoE::BitBtn2Click()
{
    FT2->Show();
}

void TFormUoE::BitBtn3Click()
{
    FT3->Show();
}

void TFormUoE::BitBtn4Click()
{
    FT4->Show();
}

void TFormUoE::BitBtn5Click()
{
    FT5->Show();
}

void TFormUoE::BitBtn6Click()
{
    FT6->Show();
}
