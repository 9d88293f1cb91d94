#pragma once

#include "TForm.h"
#include "TImage.h"
#include "TMemo.h"

// The key words of the listening task: the ten items the learner listens for.
class TFormKeyWords : public TForm
{
public:
    TFormKeyWords();

    TImage* Image1 = nullptr;
    TMemo* Memo1 = nullptr;

    void FormCreate();
};

extern TFormKeyWords* FormKeyWords;
