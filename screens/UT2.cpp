/*
 * Fills Memo1 with the second task sheet in FormCreate, and hands Memo2 with both buttons to the
 * shared answer key helpers on a click.
 */
#include "UT2.h"
#include "AnswerKey.h"
#include "LoadTextFile.h"

TFT2* FT2 = nullptr;

void TFT2::FormCreate()
{
    LoadTextFile(Memo1, "texty\\UoE\\Task 2.txt");
}

void TFT2::BitBtn1Click()
{
    ShowAnswerKey(BitBtn1, BitBtn2, Memo2, "texty\\UoE\\Results 2.txt");
}

void TFT2::BitBtn2Click()
{
    HideAnswerKey(BitBtn1, BitBtn2, Memo2);
}
