#include "UnitR21.h"
#include "LoadTextFile.h"

TFormR21* FormR21 = nullptr;

TFormR21::TFormR21()
    : TForm(QStringLiteral("UnitR21"))
{
    Bind(Image1, "Image1");
    Bind(Image2, "Image2");
    Bind(Image3, "Image3");
    Bind(Memo1, "Memo1");
    Handler("FormCreate", [this] { FormCreate(); });
}

void TFormR21::FormCreate()
{
    LoadTextFile(Memo1, "texty\\Fakta.txt");
}
