#pragma once

#include "UnitR13Layout.h"

// Reading text: the legislative branch.
class TFormR13 : public UnitR13Layout<TFormR13>
{
public:
    void FormCreate();
};

extern TFormR13* FormR13;
