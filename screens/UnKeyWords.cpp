/*
 * Fills the key words box from its content file in FormCreate.
 */
#include "UnKeyWords.h"
#include "LoadTextFile.h"

TFormKeyWords* FormKeyWords = nullptr;

void TFormKeyWords::FormCreate()
{
    LoadTextFile(Memo1, "texty\\KeyWords.txt");
}
