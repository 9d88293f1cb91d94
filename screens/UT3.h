#pragma once

#include "TForm.h"
#include "TImage.h"

// Use of English task 3: the task sheet, answer fields and the answer key.
class TFT3 : public TForm
{
public:
    TFT3();

    TImage* Image1 = nullptr;
};

extern TFT3* FT3;
