#pragma once

// Registers the stand-ins for the typefaces the screens name, shaped so that
// text keeps the room and line height it was designed with.
void InstallTypefaceSubstitutes();
