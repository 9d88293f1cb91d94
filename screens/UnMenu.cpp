#include "UnMenu.h"
#include "UnListen.h"
#include "UnRead1.h"
#include "UnRead2.h"
#include "UnSpeak1.h"
#include "UnSpeak2.h"
#include "UnUoE.h"
#include "UnWrite.h"

TFormMenu* FormMenu = nullptr;

TFormMenu::TFormMenu()
    : TForm(QStringLiteral("UnMenu"))
{
    Bind(Image1, "Image1");
    Bind(Image2, "Image2");
    Bind(Image3, "Image3");
    Bind(Image4, "Image4");
    Bind(Image5, "Image5");
    Bind(Image6, "Image6");
    Bind(Image7, "Image7");
    Bind(BitBtn1, "BitBtn1");
    Bind(BitBtn2, "BitBtn2");
    Bind(BitBtn3, "BitBtn3");
    Bind(BitBtn4, "BitBtn4");
    Bind(BitBtn5, "BitBtn5");
    Bind(BitBtn6, "BitBtn6");
    Bind(BitBtn7, "BitBtn7");
    Handler("BitBtn1Click", [this] { BitBtn1Click(); });
    Handler("BitBtn2Click", [this] { BitBtn2Click(); });
    Handler("BitBtn3Click", [this] { BitBtn3Click(); });
    Handler("BitBtn4Click", [this] { BitBtn4Click(); });
    Handler("BitBtn6Click", [this] { BitBtn6Click(); });
    Handler("BitBtn5Click", [this] { BitBtn5Click(); });
    Handler("BitBtn7Click", [this] { BitBtn7Click(); });
}

void TFormMenu::BitBtn1Click()
{
    FormListen->Show();
}

void TFormMenu::BitBtn2Click()
{
    FormRead1->Show();
}

void TFormMenu::BitBtn3Click()
{
    FormRead2->Show();
}

void TFormMenu::BitBtn4Click()
{
    FormSpeak1->Show();
}

void TFormMenu::BitBtn6Click()
{
    FormWrite->Show();
}

void TFormMenu::BitBtn5Click()
{
    FormSpeak2->Show();
}

void TFormMenu::BitBtn7Click()
{
    FormUoE->Show();
}
