#pragma once

#include "TForm.h"
#include "TImage.h"
#include "TMemo.h"

// Reading text: the executive branch.
class TFormR11 : public TForm
{
public:
    TFormR11();

    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TMemo* Memo1 = nullptr;

    void FormCreate();
};

extern TFormR11* FormR11;
