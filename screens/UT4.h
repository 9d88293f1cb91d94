#pragma once

#include "UT4Layout.h"

// Use of English task 4: the task sheet, the numbered answer fields and the
// answer key, shown and hidden on request.
class TFT4 : public UT4Layout<TFT4>
{
public:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TFT4* FT4;
