/*
 * Loads the third task sheet in FormCreate; the results are named only when BitBtn1 is clicked,
 * and BitBtn2 hides them again.
 */
#include "UT3.h"
#include "AnswerKey.h"
#include "LoadTextFile.h"

TFT3* FT3 = nullptr;

void TFT3::FormCreate()
{
    LoadTextFile(Memo1, "texty\\UoE\\Task 3.txt");
}

void TFT3::BitBtn1Click()
{
    ShowAnswerKey(BitBtn1, BitBtn2, Memo2, "texty\\UoE\\results 3.txt");
}

void TFT3::BitBtn2Click()
{
    HideAnswerKey(BitBtn1, BitBtn2, Memo2);
}
