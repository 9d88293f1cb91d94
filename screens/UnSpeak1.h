#pragma once

#include "TForm.h"
#include "TImage.h"

// Speaking task 1: a five-minute talk on one topic.
class TFormSpeak1 : public TForm
{
public:
    TFormSpeak1();

    TImage* Image1 = nullptr;
};

extern TFormSpeak1* FormSpeak1;
