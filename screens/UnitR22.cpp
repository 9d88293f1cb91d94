#include "UnitR22.h"
#include "LoadTextFile.h"

TForm2* Form2 = nullptr;

TForm2::TForm2()
    : TForm(QStringLiteral("UnitR22"))
{
    Bind(Image1, "Image1");
    Bind(Image2, "Image2");
    Bind(Image3, "Image3");
    Bind(Memo1, "Memo1");
    Handler("FormCreate", [this] { FormCreate(); });
}

void TForm2::FormCreate()
{
    LoadTextFile(Memo1, "texty\\Political Parties in USA.txt");
}
