#pragma once

#include "UnitR21Layout.h"

// Reading text: the history of the USA and facts about it now.
class TFormR21 : public UnitR21Layout<TFormR21>
{
public:
    void FormCreate();
};

extern TFormR21* FormR21;
