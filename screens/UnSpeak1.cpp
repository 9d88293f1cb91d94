/*
 * Defines the screen's global pointer, null at first; the class adds no handlers.
 */
#include "UnSpeak1.h"

TFormSpeak1* FormSpeak1 = nullptr;
