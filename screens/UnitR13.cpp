#include "UnitR13.h"
#include "LoadTextFile.h"

TFormR13* FormR13 = nullptr;

TFormR13::TFormR13()
    : TForm(QStringLiteral("UnitR13"))
{
    Bind(Image1, "Image1");
    Bind(Image2, "Image2");
    Bind(Image3, "Image3");
    Bind(Memo1, "Memo1");
    Handler("FormCreate", [this] { FormCreate(); });
}

void TFormR13::FormCreate()
{
    LoadTextFile(Memo1, "texty\\Legislative branch.txt");
}
