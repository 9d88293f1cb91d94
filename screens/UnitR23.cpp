/*
 * Fills the checks and balances text box from its content file in FormCreate.
 */
#include "UnitR23.h"
#include "LoadTextFile.h"

TFormR23* FormR23 = nullptr;

void TFormR23::FormCreate()
{
    LoadTextFile(Memo1, "texty\\System of checks and balances.txt");
}
