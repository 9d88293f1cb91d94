#pragma once

#include "TForm.h"
#include "TImage.h"

// The chooser of reading task 1: one button per reading text.
class TFormRead1 : public TForm
{
public:
    TFormRead1();

    TImage* Image1 = nullptr;
};

extern TFormRead1* FormRead1;
