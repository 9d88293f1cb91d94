#include "UnWrite.h"
#include "UnLay.h"

TFormWrite* FormWrite = nullptr;

TFormWrite::TFormWrite()
    : TForm(QStringLiteral("UnWrite"))
{
    Bind(Label1, "Label1");
    Bind(Label2, "Label2");
    Bind(BitBtn1, "BitBtn1");
    Bind(Image1, "Image1");
    Handler("BitBtn1Click", [this] { BitBtn1Click(); });
}

void TFormWrite::BitBtn1Click()
{
    FormLay->Show();
}
