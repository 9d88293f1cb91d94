/*
 * Puts the sixth task sheet in Memo1 in FormCreate, with the answer key in Memo2 shown and hidden
 * through the shared helpers.
 */
#include "UT6.h"
#include "AnswerKey.h"
#include "LoadTextFile.h"

TFT6* FT6 = nullptr;

void TFT6::FormCreate()
{
    LoadTextFile(Memo1, "texty\\UoE\\task 6.txt");
}

void TFT6::BitBtn1Click()
{
    ShowAnswerKey(BitBtn1, BitBtn2, Memo2, "texty\\UoE\\results 6.txt");
}

void TFT6::BitBtn2Click()
{
    HideAnswerKey(BitBtn1, BitBtn2, Memo2);
}
