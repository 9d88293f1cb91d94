#pragma once

// Creates the course's 24 screens in their fixed order; the title screen,
// created first, is the main window.
void CreateScreens();
