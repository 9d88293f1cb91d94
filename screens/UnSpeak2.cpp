/*
 * Defines only the screen's global pointer, null at first, as the class has no handlers.
 */
#include "UnSpeak2.h"

TFormSpeak2* FormSpeak2 = nullptr;
