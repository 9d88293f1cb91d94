/*
 * Opens the track and loads the transcript in FormCreate, then lets two buttons take turns
 * blanking the transcript and bringing it back, while two others show the key words and results
 * screens.
 */
#include "UnListen.h"
#include "LoadTextFile.h"
#include "UnKeyWords.h"
#include "UnResults.h"

TFormListen* FormListen = nullptr;

void TFormListen::FormCreate()
{
    // Open takes no argument, so the file name has to be set first.
    MediaPlayer1->FileName = ListeningTrack;
    MediaPlayer1->Open();
    LoadTextFile(Memo1, "texty\\listening.txt");
}

void TFormListen::BitBtn1Click()
{
    // The text is dropped, not hidden, which is why BitBtn2Click reads the file again.
    Memo1->Lines->Clear();
    BitBtn1->Hide();
    BitBtn2->Show();
}

void TFormListen::BitBtn2Click()
{
    BitBtn2->Hide();
    BitBtn1->Show();
    LoadTextFile(Memo1, "texty\\listening.txt");
}

void TFormListen::BitBtn3Click()
{
    FormKeyWords->Show();
}

void TFormListen::BitBtn4Click()
{
    FormResults->Show();
}
