#pragma once

#include "TBitBtn.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"

// The writing task: a report written by hand on the printed layout sheet.
class TFormWrite : public TForm
{
public:
    TFormWrite();

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TImage* Image1 = nullptr;

    void BitBtn1Click();
};

extern TFormWrite* FormWrite;
