#pragma once

#include "TForm.h"
#include "TImage.h"

// The listening screen: the recorded track with its player, the transcript and ten answer fields.
class TFormListen : public TForm
{
public:
    TFormListen();

    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
};

extern TFormListen* FormListen;
