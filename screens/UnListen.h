#pragma once

#include "TBitBtn.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TMediaPlayer.h"
#include "TMemo.h"

// The listening screen: the recorded track with its player, the transcript
// that can be blanked out and brought back, ten answer fields, and the
// buttons that show the key words and the results.
class TFormListen : public TForm
{
public:
    TFormListen();

    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TImage* Image4 = nullptr;
    TMediaPlayer* MediaPlayer1 = nullptr;
    TMemo* Memo1 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TBitBtn* BitBtn3 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TEdit* Edit4 = nullptr;
    TEdit* Edit5 = nullptr;
    TEdit* Edit6 = nullptr;
    TEdit* Edit7 = nullptr;
    TEdit* Edit8 = nullptr;
    TEdit* Edit9 = nullptr;
    TEdit* Edit10 = nullptr;
    TBitBtn* BitBtn4 = nullptr;

    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
};

extern TFormListen* FormListen;
