/*
 * Switches a task screen between its two states by visibility alone; showing the key also reloads
 * its text, after the controls have changed over.
 */
#include "AnswerKey.h"
#include "LoadTextFile.h"
#include "TBitBtn.h"
#include "TMemo.h"

void ShowAnswerKey(TBitBtn* results, TBitBtn* hideText, TMemo* key, const QString& keyPath)
{
    results->Hide();
    hideText->Show();
    key->Show();
    LoadTextFile(key, keyPath);
}

void HideAnswerKey(TBitBtn* results, TBitBtn* hideText, TMemo* key)
{
    results->Show();
    hideText->Hide();
    key->Hide();
}
