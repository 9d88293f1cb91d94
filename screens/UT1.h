#pragma once

#include "TBitBtn.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TMemo.h"

// Use of English task 1: the task sheet, the numbered answer fields and the
// answer key, shown and hidden on request.
class TFT1 : public TForm
{
public:
    TFT1();

    TImage* Image1 = nullptr;
    TLabel* Label1 = nullptr;
    TMemo* Memo1 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TEdit* Edit4 = nullptr;
    TEdit* Edit5 = nullptr;
    TEdit* Edit6 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TMemo* Memo2 = nullptr;
    TBitBtn* BitBtn2 = nullptr;

    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TFT1* FT1;
