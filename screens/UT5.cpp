#include "UT5.h"
#include "AnswerKey.h"
#include "LoadTextFile.h"

TFT5* FT5 = nullptr;

TFT5::TFT5()
    : TForm(QStringLiteral("UT5"))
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

void TFT5::FormCreate()
{
    LoadTextFile(Memo1, "texty\\UoE\\task 5.txt");
}

void TFT5::BitBtn1Click()
{
    ShowAnswerKey(BitBtn1, BitBtn2, Memo2, "texty\\UoE\\results 5.txt");
}

void TFT5::BitBtn2Click()
{
    HideAnswerKey(BitBtn1, BitBtn2, Memo2);
}
