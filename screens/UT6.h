#pragma once

#include "UT6Layout.h"

// Use of English task 6: the task sheet, the numbered answer fields and the
// answer key, shown and hidden on request.
class TFT6 : public UT6Layout<TFT6>
{
public:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TFT6* FT6;
