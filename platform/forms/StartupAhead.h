#pragma once

#include <QString>

#include <memory>
#include <vector>

class TForm;

// The work of start-up that runs ahead of the moment a screen needs it, in
// the order it runs, so that the title screen comes as early as it can and
// every first show has only to map and draw:
// 1. before the application object exists, on workers that touch no Qt
//    object of the user-interface thread: the font configuration (waited for
//    before a screen's controls are built), the listening track's probe
//    (waited for, with its error, by the player's open) and the main screen's
//    pictures (waited for at its first paint);
// 2. once the main screen has drawn its first frame: the program's icon (its
//    image format is looked up and decoded then, and every screen shows it
//    in its title bar), every other screen's pictures on workers, then each
//    screen's first show prepared off the screen, one screen per pass of the
//    event loop, so that input waits for one at most.
void StartAheadOfScreens(const QString& track, const QString& mainUnit);
void ContinueAfterFirstFrame(const std::vector<std::unique_ptr<TForm>>& screens);
