#pragma once

#include "UnSpeak2Layout.h"

// Speaking task 2: two questions about six political cartoons.
class TFormSpeak2 : public UnSpeak2Layout<TFormSpeak2>
{
};

extern TFormSpeak2* FormSpeak2;
