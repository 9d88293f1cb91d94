#pragma once

#include "UnResultsLayout.h"

// The answers of the listening task, under the "RESULTS" title.
class TFormResults : public UnResultsLayout<TFormResults>
{
public:
    void FormCreate();
};

extern TFormResults* FormResults;
