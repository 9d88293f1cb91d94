#pragma once

#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"

// Speaking task 2: two questions about six political cartoons.
class TFormSpeak2 : public TForm
{
public:
    TFormSpeak2();

    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
};

extern TFormSpeak2* FormSpeak2;
