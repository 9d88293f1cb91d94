#pragma once

class QAccessibleInterface;
class TMemo;

// What assistive technology reads of a text box, which lays out and draws its
// text itself: read-only multi-line text whose text interface reads the box's
// lines as one text, each line but the last followed by a line break. Only
// the part asked for is decoded, so a huge file is never copied whole.
QAccessibleInterface* MemoAccessibleOf(TMemo* memo);
