#pragma once

#include "TForm.h"
#include "TImage.h"

// The answers of the listening task.
class TFormResults : public TForm
{
public:
    TFormResults();

    TImage* Image1 = nullptr;
};

extern TFormResults* FormResults;
