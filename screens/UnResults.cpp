#include "UnResults.h"

TFormResults* FormResults = nullptr;

TFormResults::TFormResults()
    : TForm(QStringLiteral("UnResults"))
{
    Bind(Image1, "Image1");
}
