#include "UnSpeak2.h"

TFormSpeak2* FormSpeak2 = nullptr;

TFormSpeak2::TFormSpeak2()
    : TForm(QStringLiteral("UnSpeak2"))
{
    Bind(Image1, "Image1");
}
