/*
 * Fills the political parties text box; the class is TForm2, not named after its unit.
 */
#include "UnitR22.h"
#include "LoadTextFile.h"

TForm2* Form2 = nullptr;

void TForm2::FormCreate()
{
    LoadTextFile(Memo1, "texty\\Political Parties in USA.txt");
}
