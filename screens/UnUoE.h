#pragma once

#include "TForm.h"
#include "TImage.h"

// The Use of English theory and the buttons of its six tasks.
class TFormUoE : public TForm
{
public:
    TFormUoE();

    TImage* Image1 = nullptr;
};

extern TFormUoE* FormUoE;
