#pragma once

#include "UnitR12Layout.h"

// Reading text: the judicial branch.
class TFormR12 : public UnitR12Layout<TFormR12>
{
public:
    void FormCreate();
};

extern TFormR12* FormR12;
