#pragma once

#include "UT5Layout.h"

// Use of English task 5: the task sheet, the numbered answer fields and the
// answer key, shown and hidden on request.
class TFT5 : public UT5Layout<TFT5>
{
public:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TFT5* FT5;
