#include "UnSpeak2.h"

TFormSpeak2* FormSpeak2 = nullptr;

TFormSpeak2::TFormSpeak2()
    : TForm(QStringLiteral("UnSpeak2"))
{
    Bind(Image2, "Image2");
    Bind(Image3, "Image3");
    Bind(Label1, "Label1");
    Bind(Label2, "Label2");
    Bind(Label3, "Label3");
    Bind(Label4, "Label4");
    Bind(Label5, "Label5");
    Bind(Label6, "Label6");
}
