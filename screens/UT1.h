#pragma once

#include "UT1Layout.h"

// Use of English task 1: the task sheet, the numbered answer fields and the
// answer key, shown and hidden on request.
class TFT1 : public UT1Layout<TFT1>
{
public:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TFT1* FT1;
