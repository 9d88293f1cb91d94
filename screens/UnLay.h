#pragma once

#include "TBitBtn.h"
#include "TForm.h"
#include "TImage.h"
#include "TPrintDialog.h"

// The layout sheet for the handwritten report, and the button that prints it.
class TFormLay : public TForm
{
public:
    TFormLay();

    TImage* Image1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TPrintDialog* PrintDialog1 = nullptr;

    void BitBtn1Click();
};

extern TFormLay* FormLay;
