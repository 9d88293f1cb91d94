#include "PlayerButtonStates.h"

void PlayerButtonStates::Opened(bool canPlayTrack)
{
    canPlay = canPlayTrack;
    // Every device can seek, to either end of its track.
    enabled.reset().set(btPlay, canPlay).set(btPrev).set(btNext);
}

void PlayerButtonStates::Closed()
{
    *this = {};
}

void PlayerButtonStates::After(TMPBtnType command)
{
    switch (command) {
    case btPlay:
        enabled.reset(btPlay).set(btPause).set(btStop).set(btPrev).set(btNext);
        break;
    case btPause:
        // Pause leaves itself as it was, whether it paused or resumed.
        enabled.set(btPlay, canPlay);
        break;
    case btStop:
    case btNext:
    case btPrev:
        EnableForStopped();
        break;
    default:
        break;
    }
}

// A stopped device can be played again: the play has ended or was cut off.
void PlayerButtonStates::Notified(TMPModes mode)
{
    if (mode == mpStopped)
        EnableForStopped();
}

void PlayerButtonStates::EnableForStopped()
{
    enabled.set(btPlay, canPlay).reset(btPause).reset(btStop);
}
