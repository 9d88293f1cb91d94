#pragma once

#include "TForm.h"
#include "TImage.h"
#include "TMemo.h"

// Reading text: the political parties.
class TForm2 : public TForm
{
public:
    TForm2();

    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TMemo* Memo1 = nullptr;

    void FormCreate();
};

extern TForm2* Form2;
