#pragma once

#include <QString>

class TBitBtn;
class TMemo;

// The "Results" step of a task screen: the "Results" button gives way to
// "Hide text" in its place, the answer-key box shows and is filled anew from
// the key file. A failure to read the key leaves the key shown.
void ShowAnswerKey(TBitBtn* results, TBitBtn* hideText, TMemo* key, const QString& keyPath);

// The "Hide text" step: "Results" comes back and the answer-key box hides,
// keeping its text.
void HideAnswerKey(TBitBtn* results, TBitBtn* hideText, TMemo* key);
