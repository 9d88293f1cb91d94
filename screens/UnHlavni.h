#pragma once

#include "TBitBtn.h"
#include "TForm.h"
#include "TImage.h"

// The title screen and main window: the course title, a photograph, a credit
// plate and the "MENU" button.
class TFormHlavni : public TForm
{
public:
    TFormHlavni();

    TImage* Image1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TImage* Image6 = nullptr;
    TImage* Image4 = nullptr;
    TImage* Image5 = nullptr;

    void BitBtn1Click();
};

extern TFormHlavni* FormHlavni;
