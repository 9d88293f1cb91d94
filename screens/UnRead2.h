#pragma once

#include "TBitBtn.h"
#include "TForm.h"
#include "TImage.h"

// The chooser of reading task 2: one button per reading text.
class TFormRead2 : public TForm
{
public:
    TFormRead2();

    TImage* Image1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TBitBtn* BitBtn3 = nullptr;

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
};

extern TFormRead2* FormRead2;
