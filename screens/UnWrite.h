#pragma once

#include "UnWriteLayout.h"

// The writing task: a report written by hand on the printed layout sheet.
class TFormWrite : public UnWriteLayout<TFormWrite>
{
public:
    void BitBtn1Click();
};

extern TFormWrite* FormWrite;
