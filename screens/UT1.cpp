/*
 * Fills Memo1 with the task sheet in FormCreate; the two buttons pass the same pair of buttons and
 * Memo2 to the answer key helpers, which show and hide the results.
 */
#include "UT1.h"
#include "AnswerKey.h"
#include "LoadTextFile.h"

TFT1* FT1 = nullptr;

void TFT1::FormCreate()
{
    LoadTextFile(Memo1, "texty\\UoE\\Task 1.txt");
}

void TFT1::BitBtn1Click()
{
    ShowAnswerKey(BitBtn1, BitBtn2, Memo2, "texty\\UoE\\Results 1.txt");
}

void TFT1::BitBtn2Click()
{
    HideAnswerKey(BitBtn1, BitBtn2, Memo2);
}
