#pragma once

#include "TForm.h"
#include "TImage.h"

// The chooser of reading task 2: one button per reading text.
class TFormRead2 : public TForm
{
public:
    TFormRead2();

    TImage* Image1 = nullptr;
};

extern TFormRead2* FormRead2;
