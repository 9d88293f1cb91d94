#pragma once

#include "MediaButtons.h"
#include "MediaDevice.h"

// The buttons a click can run while the player's enabling follows its
// device: none before a device is open; from the open on the seeks to
// either end, and Play when the device can play; Play off and Pause and Stop
// on once a play starts, the other way round once the device stops.
class PlayerButtonStates
{
public:
    // A device was opened; canPlay tells whether it has sound to play.
    void Opened(bool canPlay);
    void Closed();
    // The player ran the button's command.
    void After(TMPBtnType command);
    // The device notified the end of a play and now stands in mode.
    void Notified(TMPModes mode);

    TButtonSet Enabled() const { return enabled; }

private:
    void EnableForStopped();

    TButtonSet enabled;
    bool canPlay = false;
};
