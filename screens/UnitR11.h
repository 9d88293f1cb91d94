#pragma once

#include "UnitR11Layout.h"

// Reading text: the executive branch.
class TFormR11 : public UnitR11Layout<TFormR11>
{
public:
    void FormCreate();
};

extern TFormR11* FormR11;
