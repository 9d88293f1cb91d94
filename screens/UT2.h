#pragma once

#include "TForm.h"
#include "TImage.h"

// Use of English task 2: the task sheet, answer fields and the answer key.
class TFT2 : public TForm
{
public:
    TFT2();

    TImage* Image1 = nullptr;
};

extern TFT2* FT2;
