#include "UnitR12.h"
#include "LoadTextFile.h"

TFormR12* FormR12 = nullptr;

TFormR12::TFormR12()
    : TForm(QStringLiteral("UnitR12"))
{
    Bind(Image1, "Image1");
    Bind(Image2, "Image2");
    Bind(Image3, "Image3");
    Bind(Memo1, "Memo1");
    Handler("FormCreate", [this] { FormCreate(); });
}

void TFormR12::FormCreate()
{
    LoadTextFile(Memo1, "texty\\Juridicial branch.txt");
}
