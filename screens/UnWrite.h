#pragma once

#include "TForm.h"
#include "TImage.h"

// The writing task: a report written by hand on the printed layout sheet.
class TFormWrite : public TForm
{
public:
    TFormWrite();
};

extern TFormWrite* FormWrite;
