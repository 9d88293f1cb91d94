#pragma once

#include "UnRead1Layout.h"

// The chooser of reading task 1: one button per text on the three branches.
class TFormRead1 : public UnRead1Layout<TFormRead1>
{
public:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
};

extern TFormRead1* FormRead1;
