/*
 * Fills the executive branch text box from its content file in FormCreate.
 */
#include "UnitR11.h"
#include "LoadTextFile.h"

TFormR11* FormR11 = nullptr;

void TFormR11::FormCreate()
{
    LoadTextFile(Memo1, "texty\\Executive Branch.txt");
}
