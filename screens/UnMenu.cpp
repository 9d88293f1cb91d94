/*
 * Sends each menu button to its task screen through that screen's global pointer, so the pointers
 * must be set before a click.
 */
#include "UnMenu.h"
#include "UnListen.h"
#include "UnRead1.h"
#include "UnRead2.h"
#include "UnSpeak1.h"
#include "UnSpeak2.h"
#include "UnUoE.h"
#include "UnWrite.h"

TFormMenu* FormMenu = nullptr;

void TFormMenu::BitBtn1Click()
{
    FormListen->Show();
}

void TFormMenu::BitBtn2Click()
{
    FormRead1->Show();
}

void TFormMenu::BitBtn3Click()
{
    FormRead2->Show();
}

void TFormMenu::BitBtn4Click()
{
    FormSpeak1->Show();
}

// BitBtn6 leads to the writing task and BitBtn5 to the second speaking task; the numbers do not
// follow the order of the handlers.
void TFormMenu::BitBtn6Click()
{
    FormWrite->Show();
}

void TFormMenu::BitBtn5Click()
{
    FormSpeak2->Show();
}

void TFormMenu::BitBtn7Click()
{
    FormUoE->Show();
}
