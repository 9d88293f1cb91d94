#pragma once

#include <chrono>

enum class PrintServerAnswer {
    Answered,
    // Not within the wait: the question stays on its way, and is not asked
    // again until it is answered.
    Silent,
    // The program began to end while it waited.
    ProgramEnding,
};

// Asks the print server for its printers on a worker and waits for its
// answer at most bound after the question was asked, while the event loop
// goes on, so the screens answer the learner meanwhile. A question still on
// its way from an earlier call is waited for instead of asked again.
PrintServerAnswer WaitForPrintServer(std::chrono::milliseconds bound);
