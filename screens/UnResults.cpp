#include "UnResults.h"
#include "LoadTextFile.h"

TFormResults* FormResults = nullptr;

TFormResults::TFormResults()
    : TForm(QStringLiteral("UnResults"))
{
    Bind(Image1, "Image1");
    Bind(Image2, "Image2");
    Bind(Memo1, "Memo1");
    Handler("FormCreate", [this] { FormCreate(); });
}

void TFormResults::FormCreate()
{
    LoadTextFile(Memo1, QStringLiteral("texty\\listen_results.txt"));
}
