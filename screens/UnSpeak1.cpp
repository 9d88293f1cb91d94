#include "UnSpeak1.h"

TFormSpeak1* FormSpeak1 = nullptr;

TFormSpeak1::TFormSpeak1()
    : TForm(QStringLiteral("UnSpeak1"))
{
    Bind(Image1, "Image1");
    Bind(Label1, "Label1");
    Bind(Label2, "Label2");
    Bind(Label3, "Label3");
}
