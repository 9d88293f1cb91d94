#include "UnListen.h"
#include "LoadTextFile.h"
#include "UnKeyWords.h"
#include "UnResults.h"

TFormListen* FormListen = nullptr;

TFormListen::TFormListen()
    : TForm(QStringLiteral("UnListen"))
{
    Bind(Image1, "Image1");
    Bind(Image2, "Image2");
    Bind(Image3, "Image3");
    Bind(Image4, "Image4");
    Bind(MediaPlayer1, "MediaPlayer1");
    Bind(Memo1, "Memo1");
    Bind(BitBtn1, "BitBtn1");
    Bind(BitBtn2, "BitBtn2");
    Bind(BitBtn3, "BitBtn3");
    Bind(Edit1, "Edit1");
    Bind(Edit2, "Edit2");
    Bind(Edit3, "Edit3");
    Bind(Edit4, "Edit4");
    Bind(Edit5, "Edit5");
    Bind(Edit6, "Edit6");
    Bind(Edit7, "Edit7");
    Bind(Edit8, "Edit8");
    Bind(Edit9, "Edit9");
    Bind(Edit10, "Edit10");
    Bind(BitBtn4, "BitBtn4");
    Handler("FormCreate", [this] { FormCreate(); });
    Handler("BitBtn1Click", [this] { BitBtn1Click(); });
    Handler("BitBtn2Click", [this] { BitBtn2Click(); });
    Handler("BitBtn3Click", [this] { BitBtn3Click(); });
    Handler("BitBtn4Click", [this] { BitBtn4Click(); });
}

void TFormListen::FormCreate()
{
    MediaPlayer1->FileName = QStringLiteral("poslech\\14 Stopa 14.wma");
    MediaPlayer1->Open();
    LoadTextFile(Memo1, QStringLiteral("texty\\listening.txt"));
}

void TFormListen::BitBtn1Click()
{
    Memo1->Lines->Clear();
    BitBtn1->Hide();
    BitBtn2->Show();
}

void TFormListen::BitBtn2Click()
{
    BitBtn2->Hide();
    BitBtn1->Show();
    LoadTextFile(Memo1, QStringLiteral("texty\\listening.txt"));
}

void TFormListen::BitBtn3Click()
{
    FormKeyWords->Show();
}

void TFormListen::BitBtn4Click()
{
    FormResults->Show();
}
