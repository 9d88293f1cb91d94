#include "UnKeyWords.h"
#include "LoadTextFile.h"

TFormKeyWords* FormKeyWords = nullptr;

TFormKeyWords::TFormKeyWords()
    : TForm(QStringLiteral("UnKeyWords"))
{
    Bind(Image1, "Image1");
    Bind(Memo1, "Memo1");
    Handler("FormCreate", [this] { FormCreate(); });
}

void TFormKeyWords::FormCreate()
{
    LoadTextFile(Memo1, QStringLiteral("texty\\KeyWords.txt"));
}
