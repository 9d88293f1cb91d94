#pragma once

#include "TForm.h"
#include "TImage.h"
#include "TMemo.h"

// The answers of the listening task, under the "RESULTS" title.
class TFormResults : public TForm
{
public:
    TFormResults();

    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TMemo* Memo1 = nullptr;

    void FormCreate();
};

extern TFormResults* FormResults;
