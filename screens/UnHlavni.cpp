/*
 * Leads from the title screen to the menu; FormMenu must be set before the button is clicked.
 */
#include "UnHlavni.h"
#include "UnMenu.h"

TFormHlavni* FormHlavni = nullptr;

void TFormHlavni::BitBtn1Click()
{
    FormMenu->Show();
}
