/*
 * Makes the screens by passing each one's global pointer to the application object, so code that
 * reaches a screen through its pointer, as the content check does, must run after this.
 */
#include "ScreenSet.h"
#include "TApplication.h"
#include "UT1.h"
#include "UT2.h"
#include "UT3.h"
#include "UT4.h"
#include "UT5.h"
#include "UT6.h"
#include "UnHlavni.h"
#include "UnKeyWords.h"
#include "UnLay.h"
#include "UnListen.h"
#include "UnMenu.h"
#include "UnRead1.h"
#include "UnRead2.h"
#include "UnResults.h"
#include "UnSpeak1.h"
#include "UnSpeak2.h"
#include "UnUoE.h"
#include "UnWrite.h"
#include "UnitR11.h"
#include "UnitR12.h"
#include "UnitR13.h"
#include "UnitR21.h"
#include "UnitR22.h"
#include "UnitR23.h"

void CreateScreens()
{
    Application->CreateForm(FormHlavni);
    Application->CreateForm(FormMenu);
    Application->CreateForm(FormListen);
    Application->CreateForm(FormRead1);
    Application->CreateForm(FormRead2);
    Application->CreateForm(FormSpeak1);
    Application->CreateForm(FormWrite);
    Application->CreateForm(FormR11);
    Application->CreateForm(FormR12);
    Application->CreateForm(FormR13);
    Application->CreateForm(FormR21);
    // Form2 is the screen made between FormR21 and FormR23, though its name does not follow
    // theirs.
    Application->CreateForm(Form2);
    Application->CreateForm(FormR23);
    Application->CreateForm(FormSpeak2);
    Application->CreateForm(FormLay);
    Application->CreateForm(FormResults);
    Application->CreateForm(FormUoE);
    Application->CreateForm(FT1);
    Application->CreateForm(FT2);
    Application->CreateForm(FT3);
    // The order is not that of the numbers: FT6 and FT5 are made before FT4, so sorting these
    // lines would change it.
    Application->CreateForm(FT6);
    Application->CreateForm(FT5);
    Application->CreateForm(FT4);
    Application->CreateForm(FormKeyWords);
}
