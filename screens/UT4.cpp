#include "UT4.h"
#include "AnswerKey.h"
#include "LoadTextFile.h"

TFT4* FT4 = nullptr;

TFT4::TFT4()
    : TForm(QStringLiteral("UT4"))
{
    Bind(Image1, "Image1");
    Bind(Label1, "Label1");
    Bind(Memo1, "Memo1");
    Bind(Edit1, "Edit1");
    Bind(Edit2, "Edit2");
    Bind(Edit3, "Edit3");
    Bind(Edit4, "Edit4");
    Bind(Edit5, "Edit5");
    Bind(BitBtn1, "BitBtn1");
    Bind(Memo2, "Memo2");
    Bind(BitBtn2, "BitBtn2");
    Handler("FormCreate", [this] { FormCreate(); });
    Handler("BitBtn1Click", [this] { BitBtn1Click(); });
    Handler("BitBtn2Click", [this] { BitBtn2Click(); });
}

void TFT4::FormCreate()
{
    LoadTextFile(Memo1, "texty\\UoE\\task 4.txt");
}

void TFT4::BitBtn1Click()
{
    ShowAnswerKey(BitBtn1, BitBtn2, Memo2, "texty\\UoE\\results 4.txt");
}

void TFT4::BitBtn2Click()
{
    HideAnswerKey(BitBtn1, BitBtn2, Memo2);
}
