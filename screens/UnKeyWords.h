#pragma once

#include "TForm.h"
#include "TImage.h"

// The key words of the listening task.
class TFormKeyWords : public TForm
{
public:
    TFormKeyWords();

    TImage* Image1 = nullptr;
};

extern TFormKeyWords* FormKeyWords;
