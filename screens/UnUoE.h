#pragma once

#include "UnUoELayout.h"

// The Use of English theory, with the buttons that show its six task screens.
class TFormUoE : public UnUoELayout<TFormUoE>
{
public:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
};

extern TFormUoE* FormUoE;
