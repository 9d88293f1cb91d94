#pragma once

#include "TForm.h"
#include "TImage.h"

// Use of English task 4: the task sheet, answer fields and the answer key.
class TFT4 : public TForm
{
public:
    TFT4();

    TImage* Image1 = nullptr;
};

extern TFT4* FT4;
