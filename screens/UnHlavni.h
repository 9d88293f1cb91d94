#pragma once

#include "UnHlavniLayout.h"

// The title screen and main window: the course title, a photograph, a credit
// plate and the "MENU" button.
class TFormHlavni : public UnHlavniLayout<TFormHlavni>
{
public:
    void BitBtn1Click();
};

extern TFormHlavni* FormHlavni;
