/*
 * Loads the fourth task sheet in FormCreate and leaves the switching between its two answer key
 * buttons to the shared helpers.
 */
#include "UT4.h"
#include "AnswerKey.h"
#include "LoadTextFile.h"

TFT4* FT4 = nullptr;

void TFT4::FormCreate()
{
    LoadTextFile(Memo1, "texty\\UoE\\task 4.txt");
}

void TFT4::BitBtn1Click()
{
    ShowAnswerKey(BitBtn1, BitBtn2, Memo2, "texty\\UoE\\results 4.txt");
}

void TFT4::BitBtn2Click()
{
    HideAnswerKey(BitBtn1, BitBtn2, Memo2);
}
