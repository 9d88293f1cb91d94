/*
 * Shows one of three reading screens per button, through global pointers that must be set by then.
 */
#include "UnRead1.h"
#include "UnitR11.h"
#include "UnitR12.h"
#include "UnitR13.h"

TFormRead1* FormRead1 = nullptr;

void TFormRead1::BitBtn1Click()
{
    FormR11->Show();
}

void TFormRead1::BitBtn2Click()
{
    FormR12->Show();
}

void TFormRead1::BitBtn3Click()
{
    FormR13->Show();
}
