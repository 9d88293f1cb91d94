/*
 * Shows one of three reading screens per button, through their global pointers.
 */
#include "UnRead2.h"
#include "UnitR21.h"
#include "UnitR22.h"
#include "UnitR23.h"

TFormRead2* FormRead2 = nullptr;

void TFormRead2::BitBtn1Click()
{
    FormR21->Show();
}

void TFormRead2::BitBtn2Click()
{
    // Form2 is the political parties text, declared in UnitR22.h.
    Form2->Show();
}

void TFormRead2::BitBtn3Click()
{
    FormR23->Show();
}
