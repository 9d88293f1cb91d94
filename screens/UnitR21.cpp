/*
 * Fills the history and facts text box from its content file in FormCreate.
 */
#include "UnitR21.h"
#include "LoadTextFile.h"

TFormR21* FormR21 = nullptr;

void TFormR21::FormCreate()
{
    LoadTextFile(Memo1, "texty\\Fakta.txt");
}
