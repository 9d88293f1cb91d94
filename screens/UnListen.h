#pragma once

#include "UnListenLayout.h"

// The listening track, opened when the screen is created.
inline constexpr char ListeningTrack[] = "poslech\\14 Stopa 14.wma";

// The listening screen: the recorded track with its player, the transcript
// that can be blanked out and brought back, ten answer fields, and the
// buttons that show the key words and the results.
class TFormListen : public UnListenLayout<TFormListen>
{
public:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
};

extern TFormListen* FormListen;
