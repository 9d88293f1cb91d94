#pragma once

#include "TForm.h"
#include "TImage.h"
#include "TMemo.h"

// Reading text: the judicial branch.
class TFormR12 : public TForm
{
public:
    TFormR12();

    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TMemo* Memo1 = nullptr;

    void FormCreate();
};

extern TFormR12* FormR12;
