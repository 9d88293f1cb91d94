#pragma once

#include "TForm.h"
#include "TImage.h"
#include "TMemo.h"

// Reading text: the history of the USA and facts about it now.
class TFormR21 : public TForm
{
public:
    TFormR21();

    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TMemo* Memo1 = nullptr;

    void FormCreate();
};

extern TFormR21* FormR21;
