#pragma once

#include "TForm.h"
#include "TImage.h"

// Use of English task 5: the task sheet, answer fields and the answer key.
class TFT5 : public TForm
{
public:
    TFT5();

    TImage* Image1 = nullptr;
};

extern TFT5* FT5;
