/*
 * Opens the layout sheet's screen, where the printing itself is done.
 */
#include "UnWrite.h"
#include "UnLay.h"

TFormWrite* FormWrite = nullptr;

void TFormWrite::BitBtn1Click()
{
    FormLay->Show();
}
