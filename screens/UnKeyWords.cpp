#include "UnKeyWords.h"

TFormKeyWords* FormKeyWords = nullptr;

TFormKeyWords::TFormKeyWords()
    : TForm(QStringLiteral("UnKeyWords"))
{
    Bind(Image1, "Image1");
}
