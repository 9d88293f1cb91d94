#include "CheckedFiles.h"
#include "UT1.h"
#include "UT2.h"
#include "UT3.h"
#include "UT4.h"
#include "UT5.h"
#include "UT6.h"
#include "UnKeyWords.h"
#include "UnListen.h"
#include "UnResults.h"
#include "UnUoE.h"
#include "UnitR11.h"
#include "UnitR12.h"
#include "UnitR13.h"
#include "UnitR21.h"
#include "UnitR22.h"
#include "UnitR23.h"

// A text that a screen reads when it is made.
#define TEXT(path, name, box, screen)                                                                   \
    {                                                                                                   \
        path, name, box, FileUse::Text, []() -> TForm* { return screen; }, [] { return screen->Memo1; } \
    }

// A task sheet and the task's answer key, read by its "Results" button.
#define TASK_SHEET(path, name, screen) TEXT(path, name, "task sheet", screen)
#define TASK_KEY(path, name, screen)                                                                        \
    {                                                                                                       \
        path, name, "answer key (Results)", FileUse::AnswerKey, []() -> TForm* { return screen; },          \
            [] { return screen->Memo2; }, []() -> TForm* { return screen; }, [] { return screen->BitBtn1; } \
    }

const std::vector<CheckedFile>& CheckedFiles()
{
    static const std::vector<CheckedFile> files = {
        TEXT("texty\\listening.txt", "Listening", "transcript (Show text)", FormListen),
        {"poslech\\14 Stopa 14.wma", "Listening", "the track", FileUse::Track, []() -> TForm* { return FormListen; },
         []() -> TMemo* { return nullptr; }},
        TEXT("texty\\KeyWords.txt", "Key Words", "key words", FormKeyWords),
        {"texty\\listen_results.txt", "Results (listening)", "answers", FileUse::AnswerKey,
         []() -> TForm* { return FormResults; }, [] { return FormResults->Memo1; },
         []() -> TForm* { return FormListen; }},
        TEXT("texty\\Executive Branch.txt", "Executive Branch", "text", FormR11),
        TEXT("texty\\Juridicial branch.txt", "Juridical Branch", "text", FormR12),
        TEXT("texty\\Legislative branch.txt", "Legislative Branch", "text", FormR13),
        TEXT("texty\\Fakta.txt", "USA - History and Now", "text", FormR21),
        TEXT("texty\\Political Parties in USA.txt", "Political Parties in USA", "text", Form2),
        TEXT("texty\\System of checks and balances.txt", "System of Checks and Balances", "text", FormR23),
        TEXT("texty\\UoE\\THEORY.txt", "Use of English", "theory", FormUoE),
        TASK_SHEET("texty\\UoE\\Task 1.txt", "Task 1", FT1),
        TASK_SHEET("texty\\UoE\\Task 2.txt", "Task 2", FT2),
        TASK_SHEET("texty\\UoE\\Task 3.txt", "Task 3", FT3),
        TASK_SHEET("texty\\UoE\\task 4.txt", "Task 4", FT4),
        TASK_SHEET("texty\\UoE\\task 5.txt", "Task 5", FT5),
        TASK_SHEET("texty\\UoE\\task 6.txt", "Task 6", FT6),
        TASK_KEY("texty\\UoE\\Results 1.txt", "Task 1", FT1),
        TASK_KEY("texty\\UoE\\Results 2.txt", "Task 2", FT2),
        TASK_KEY("texty\\UoE\\results 3.txt", "Task 3", FT3),
        TASK_KEY("texty\\UoE\\results 4.txt", "Task 4", FT4),
        TASK_KEY("texty\\UoE\\results 5.txt", "Task 5", FT5),
        TASK_KEY("texty\\UoE\\results 6.txt", "Task 6", FT6),
    };
    return files;
}
