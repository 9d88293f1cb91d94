#pragma once

#include "TForm.h"
#include "TImage.h"

// Reading text: the history of the USA and facts about it now.
class TFormR21 : public TForm
{
public:
    TFormR21();

    TImage* Image1 = nullptr;
    TImage* Image3 = nullptr;
};

extern TFormR21* FormR21;
