#pragma once

// Creates the course's 24 screens in their fixed order; the title screen,
// created first, is the main window.
void CreateScreens();

// Starts on workers, before the application object exists, what creating the
// screens and the title screen's first paint will wait for: the media engine
// with the probe of the listening track, the font configuration and the title
// screen's pictures.
void PrepareScreens();
