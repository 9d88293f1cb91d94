#include "UnLay.h"
#include "SvgPrint.h"

TFormLay* FormLay = nullptr;

TFormLay::TFormLay()
    : TForm(QStringLiteral("UnLay"))
    , PrintDialog1(new TPrintDialog(this))
{
    Bind(Image1, "Image1");
    Bind(BitBtn1, "BitBtn1");
    Handler("BitBtn1Click", [this] { BitBtn1Click(); });
}

// The sheet is printed from its drawing rather than the screen's picture, so
// its lines stay sharp at the size of the paper.
void TFormLay::BitBtn1Click()
{
    if (PrintDialog1->Execute())
        PrintSvgPage(PrintDialog1->Printer(), QStringLiteral(":/assets/layout-sheet.svg"));
}
