#pragma once

#include "TForm.h"
#include "TImage.h"

// Reading text: the political parties.
class TForm2 : public TForm
{
public:
    TForm2();

    TImage* Image1 = nullptr;
    TImage* Image3 = nullptr;
};

extern TForm2* Form2;
