#pragma once

#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"

// Speaking task 1: a five-minute talk on one topic.
class TFormSpeak1 : public TForm
{
public:
    TFormSpeak1();

    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
};

extern TFormSpeak1* FormSpeak1;
