#pragma once

class QAccessibleInterface;
class TMediaPlayer;

// What assistive technology reads of the media player, which draws its
// buttons itself: a tool bar whose children are its shown buttons, each a
// push button with its name ("Play", "Pause", "Back to start") and enabled
// state, pressed by its action.
QAccessibleInterface* PlayerAccessibleOf(TMediaPlayer* player);
