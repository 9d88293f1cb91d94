#pragma once

#include "UnMenuLayout.h"

// The menu: the five sections of the course, each with the buttons that show
// its task screens.
class TFormMenu : public UnMenuLayout<TFormMenu>
{
public:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn6Click();
    void BitBtn5Click();
    void BitBtn7Click();
};

extern TFormMenu* FormMenu;
