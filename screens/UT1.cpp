#include "UT1.h"
#include "AnswerKey.h"
#include "LoadTextFile.h"

TFT1* FT1 = nullptr;

TFT1::TFT1()
    : TForm(QStringLiteral("UT1"))
{
    Bind(Image1, "Image1");
    Bind(Label1, "Label1");
    Bind(Memo1, "Memo1");
    Bind(Edit1, "Edit1");
    Bind(Edit2, "Edit2");
    Bind(Edit3, "Edit3");
    Bind(Edit4, "Edit4");
    Bind(Edit5, "Edit5");
    Bind(Edit6, "Edit6");
    Bind(BitBtn1, "BitBtn1");
    Bind(Memo2, "Memo2");
    Bind(BitBtn2, "BitBtn2");
    Handler("FormCreate", [this] { FormCreate(); });
    Handler("BitBtn1Click", [this] { BitBtn1Click(); });
    Handler("BitBtn2Click", [this] { BitBtn2Click(); });
}

void TFT1::FormCreate()
{
    LoadTextFile(Memo1, "texty\\UoE\\Task 1.txt");
}

void TFT1::BitBtn1Click()
{
    ShowAnswerKey(BitBtn1, BitBtn2, Memo2, "texty\\UoE\\Results 1.txt");
}

void TFT1::BitBtn2Click()
{
    HideAnswerKey(BitBtn1, BitBtn2, Memo2);
}
