#pragma once

#include "TForm.h"
#include "TImage.h"
#include "TMemo.h"

// Reading text: checks and balances, with a diagram of the three branches.
class TFormR23 : public TForm
{
public:
    TFormR23();

    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image4 = nullptr;
    TImage* Image3 = nullptr;
    TMemo* Memo1 = nullptr;

    void FormCreate();
};

extern TFormR23* FormR23;
