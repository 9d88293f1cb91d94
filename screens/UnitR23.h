#pragma once

#include "UnitR23Layout.h"

// Reading text: checks and balances, with a diagram of the three branches.
class TFormR23 : public UnitR23Layout<TFormR23>
{
public:
    void FormCreate();
};

extern TFormR23* FormR23;
