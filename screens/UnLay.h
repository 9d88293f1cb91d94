#pragma once

#include "TPrintDialog.h"
#include "UnLayLayout.h"

// The layout sheet for the handwritten report, and the button that prints it.
class TFormLay : public UnLayLayout<TFormLay>
{
public:
    TPrintDialog* PrintDialog1 = new TPrintDialog(this);

    void BitBtn1Click();
};

extern TFormLay* FormLay;
