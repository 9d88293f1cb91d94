#pragma once

#include "TForm.h"
#include "TImage.h"

// Reading text: the executive branch.
class TFormR11 : public TForm
{
public:
    TFormR11();

    TImage* Image1 = nullptr;
    TImage* Image3 = nullptr;
};

extern TFormR11* FormR11;
