#include "UnitR23.h"
#include "LoadTextFile.h"

TFormR23* FormR23 = nullptr;

TFormR23::TFormR23()
    : TForm(QStringLiteral("UnitR23"))
{
    Bind(Image1, "Image1");
    Bind(Image2, "Image2");
    Bind(Image4, "Image4");
    Bind(Image3, "Image3");
    Bind(Memo1, "Memo1");
    Handler("FormCreate", [this] { FormCreate(); });
}

void TFormR23::FormCreate()
{
    LoadTextFile(Memo1, "texty\\System of checks and balances.txt");
}
