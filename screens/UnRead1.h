#pragma once

#include "TBitBtn.h"
#include "TForm.h"
#include "TImage.h"

// The chooser of reading task 1: one button per text on the three branches.
class TFormRead1 : public TForm
{
public:
    TFormRead1();

    TImage* Image1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TBitBtn* BitBtn3 = nullptr;

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
};

extern TFormRead1* FormRead1;
