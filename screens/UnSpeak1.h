#pragma once

#include "UnSpeak1Layout.h"

// Speaking task 1: a five-minute talk on one topic.
class TFormSpeak1 : public UnSpeak1Layout<TFormSpeak1>
{
};

extern TFormSpeak1* FormSpeak1;
