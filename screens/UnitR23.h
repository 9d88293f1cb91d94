#pragma once

#include "TForm.h"
#include "TImage.h"

// Reading text: checks and balances, with a diagram of the three branches.
class TFormR23 : public TForm
{
public:
    TFormR23();

    TImage* Image1 = nullptr;
    TImage* Image4 = nullptr;
};

extern TFormR23* FormR23;
