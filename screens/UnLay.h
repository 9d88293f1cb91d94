#pragma once

#include "TForm.h"
#include "TImage.h"

// The layout sheet for the handwritten report.
class TFormLay : public TForm
{
public:
    TFormLay();

    TImage* Image1 = nullptr;
};

extern TFormLay* FormLay;
