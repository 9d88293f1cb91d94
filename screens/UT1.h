#pragma once

#include "TForm.h"
#include "TImage.h"

// Use of English task 1: the task sheet, answer fields and the answer key.
class TFT1 : public TForm
{
public:
    TFT1();

    TImage* Image1 = nullptr;
};

extern TFT1* FT1;
