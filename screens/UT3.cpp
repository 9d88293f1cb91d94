#include "UT3.h"
#include "AnswerKey.h"
#include "LoadTextFile.h"

TFT3* FT3 = nullptr;

TFT3::TFT3()
    : TForm(QStringLiteral("UT3"))
{
    Bind(Image1, "Image1");
    Bind(Label1, "Label1");
    Bind(Label2, "Label2");
    Bind(Memo1, "Memo1");
    Bind(Edit1, "Edit1");
    Bind(Edit2, "Edit2");
    Bind(Edit3, "Edit3");
    Bind(Edit4, "Edit4");
    Bind(Edit5, "Edit5");
    Bind(Edit6, "Edit6");
    Bind(Edit7, "Edit7");
    Bind(Edit8, "Edit8");
    Bind(Memo2, "Memo2");
    Bind(BitBtn1, "BitBtn1");
    Bind(BitBtn2, "BitBtn2");
    Handler("FormCreate", [this] { FormCreate(); });
    Handler("BitBtn1Click", [this] { BitBtn1Click(); });
    Handler("BitBtn2Click", [this] { BitBtn2Click(); });
}

void TFT3::FormCreate()
{
    LoadTextFile(Memo1, "texty\\UoE\\Task 3.txt");
}

void TFT3::BitBtn1Click()
{
    ShowAnswerKey(BitBtn1, BitBtn2, Memo2, "texty\\UoE\\results 3.txt");
}

void TFT3::BitBtn2Click()
{
    HideAnswerKey(BitBtn1, BitBtn2, Memo2);
}
