/*
 * Fills the listening answers box from its content file in FormCreate.
 */
#include "UnResults.h"
#include "LoadTextFile.h"

TFormResults* FormResults = nullptr;

void TFormResults::FormCreate()
{
    LoadTextFile(Memo1, "texty\\listen_results.txt");
}
