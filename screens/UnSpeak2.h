#pragma once

#include "TForm.h"
#include "TImage.h"

// Speaking task 2: two questions about six political cartoons.
class TFormSpeak2 : public TForm
{
public:
    TFormSpeak2();

    TImage* Image1 = nullptr;
};

extern TFormSpeak2* FormSpeak2;
