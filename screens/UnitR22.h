#pragma once

#include "UnitR22Layout.h"

// Reading text: the political parties.
class TForm2 : public UnitR22Layout<TForm2>
{
public:
    void FormCreate();
};

extern TForm2* Form2;
