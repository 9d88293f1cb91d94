#pragma once

#include "TForm.h"
#include "TImage.h"

// Use of English task 6: the task sheet, answer fields and the answer key.
class TFT6 : public TForm
{
public:
    TFT6();

    TImage* Image1 = nullptr;
};

extern TFT6* FT6;
