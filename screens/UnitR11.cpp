#include "UnitR11.h"
#include "LoadTextFile.h"

TFormR11* FormR11 = nullptr;

TFormR11::TFormR11()
    : TForm(QStringLiteral("UnitR11"))
{
    Bind(Image1, "Image1");
    Bind(Image2, "Image2");
    Bind(Image3, "Image3");
    Bind(Memo1, "Memo1");
    Handler("FormCreate", [this] { FormCreate(); });
}

void TFormR11::FormCreate()
{
    LoadTextFile(Memo1, "texty\\Executive Branch.txt");
}
