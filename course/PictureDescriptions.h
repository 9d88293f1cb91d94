#pragma once

// Registers what assistive technology reads of each picture that carries
// meaning, by the picture's name in the stored layouts. The standard
// background, the footer strip, the title screen's gradient and the listening
// screen's numbers (its answer fields carry them) are decoration and have none.
void InstallPictureDescriptions();
