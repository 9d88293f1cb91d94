#pragma once

#include "UT2Layout.h"

// Use of English task 2: the task sheet, the numbered answer fields and the
// answer key, shown and hidden on request.
class TFT2 : public UT2Layout<TFT2>
{
public:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TFT2* FT2;
