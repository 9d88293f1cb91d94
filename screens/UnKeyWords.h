#pragma once

#include "UnKeyWordsLayout.h"

// The key words of the listening task: the ten items the learner listens for.
class TFormKeyWords : public UnKeyWordsLayout<TFormKeyWords>
{
public:
    void FormCreate();
};

extern TFormKeyWords* FormKeyWords;
