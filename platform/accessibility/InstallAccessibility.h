#pragma once

// Gives Qt's accessibility the platform's own interfaces: of a screen (its
// decoration left out), a picture, the media player and the text box, which
// draw themselves.
void InstallAccessibility();
