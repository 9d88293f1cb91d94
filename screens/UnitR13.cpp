/*
 * Fills the legislative branch text box from its content file in FormCreate.
 */
#include "UnitR13.h"
#include "LoadTextFile.h"

TFormR13* FormR13 = nullptr;

void TFormR13::FormCreate()
{
    LoadTextFile(Memo1, "texty\\Legislative branch.txt");
}
