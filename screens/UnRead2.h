#pragma once

#include "UnRead2Layout.h"

// The chooser of reading task 2: one button per reading text.
class TFormRead2 : public UnRead2Layout<TFormRead2>
{
public:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
};

extern TFormRead2* FormRead2;
