#pragma once

#include "TForm.h"
#include "TImage.h"

// Reading text: the judicial branch.
class TFormR12 : public TForm
{
public:
    TFormR12();

    TImage* Image1 = nullptr;
    TImage* Image3 = nullptr;
};

extern TFormR12* FormR12;
