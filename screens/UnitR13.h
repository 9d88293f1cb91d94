#pragma once

#include "TForm.h"
#include "TImage.h"
#include "TMemo.h"

// Reading text: the legislative branch.
class TFormR13 : public TForm
{
public:
    TFormR13();

    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TMemo* Memo1 = nullptr;

    void FormCreate();
};

extern TFormR13* FormR13;
