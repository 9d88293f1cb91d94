/*
 * Puts the fifth task sheet in Memo1 in FormCreate, while Memo2 gets its answer key through
 * ShowAnswerKey on a click.
 */
#include "UT5.h"
#include "AnswerKey.h"
#include "LoadTextFile.h"

TFT5* FT5 = nullptr;

void TFT5::FormCreate()
{
    LoadTextFile(Memo1, "texty\\UoE\\task 5.txt");
}

void TFT5::BitBtn1Click()
{
    ShowAnswerKey(BitBtn1, BitBtn2, Memo2, "texty\\UoE\\results 5.txt");
}

void TFT5::BitBtn2Click()
{
    HideAnswerKey(BitBtn1, BitBtn2, Memo2);
}
