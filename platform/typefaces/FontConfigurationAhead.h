#pragma once

// The system's font configuration (fontconfig on Linux) loaded on a worker
// from process start, so that the first text laid out waits only for what is
// left of it. The worker touches no Qt object. Where the platform has no
// such configuration, both do nothing.
void LoadFontConfigurationAhead();

// Waits for the load started ahead, if any; called on the user-interface
// thread before the first control that shows text is built.
void WaitForFontConfiguration();
