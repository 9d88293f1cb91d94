#include "UnUoE.h"

TFormUoE* FormUoE = nullptr;

TFormUoE::TFormUoE()
    : TForm(QStringLiteral("UnUoE"))
{
    Bind(Image1, "Image1");
}
