#pragma once

#include "TForm.h"
#include "TImage.h"

// Reading text: the legislative branch.
class TFormR13 : public TForm
{
public:
    TFormR13();

    TImage* Image1 = nullptr;
    TImage* Image3 = nullptr;
};

extern TFormR13* FormR13;
