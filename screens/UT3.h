#pragma once

#include "UT3Layout.h"

// Use of English task 3: the task sheet, the numbered answer fields and the
// answer key, shown and hidden on request.
class TFT3 : public UT3Layout<TFT3>
{
public:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TFT3* FT3;
