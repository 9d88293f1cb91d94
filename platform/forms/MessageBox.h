#pragma once

#include <QString>

#include <functional>

// The system's modal message box with the stop icon and one OK button. While
// it is open every window of the program is disabled; afterwards the window
// that was active gets the focus back. Ctrl+C copies its caption, text and
// button to the clipboard.
void ShowStopBox(const QString& caption, const QString& text);

// Tests replace the box with a recorder that receives what would be shown.
using MessageBoxRecorder = std::function<void(const QString& caption, const QString& text)>;
void SetMessageBoxRecorder(MessageBoxRecorder recorder);
