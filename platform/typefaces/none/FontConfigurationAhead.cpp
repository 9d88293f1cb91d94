#include "FontConfigurationAhead.h"

// Qt finds its fonts without a configuration to load on this system.
void LoadFontConfigurationAhead() { }

void WaitForFontConfiguration() { }
