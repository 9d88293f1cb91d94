/*
 * Fills the judicial branch text box from its content file in FormCreate.
 */
#include "UnitR12.h"
#include "LoadTextFile.h"

TFormR12* FormR12 = nullptr;

void TFormR12::FormCreate()
{
    // The path must match the content file's name, spelling included.
    LoadTextFile(Memo1, "texty\\Juridicial branch.txt");
}
