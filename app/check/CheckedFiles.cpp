/*
 * Ties each content file to the screen and box that show it, for the content check to walk
 * through. The table can be built before the screens exist: its entries hold functions, and these
 * read the global screen pointers only when called. They must therefore be called after the
 * screens are made. A key with a button is read only when that is clicked.
 */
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

namespace {

// A text that its screen reads when it is made, into its Memo1.
template <auto& screen> CheckedFile Text(const char* path, const char* name, const char* box)
{
    // The screen is a template argument, so the lambdas capture nothing and convert to the plain
    // function pointers that CheckedFile holds.
    return {path, name, box, FileUse::Text, []() -> TForm* { return screen; }, [] { return screen->Memo1; }};
}

// A task's answer key, read into Memo2 by its "Results" button.
template <auto& screen> CheckedFile TaskKey(const char* path, const char* name)
{
    // The same screen is named twice: it shows the key, and it also has the answer fields the key
    // is compared with.
    return {path,
            name,
            "answer key (Results)",
            FileUse::AnswerKey,
            []() -> TForm* { return screen; },
            [] { return screen->Memo2; },
            []() -> TForm* { return screen; },
            [] { return screen->BitBtn1; }};
}

} // namespace

// The listening answers differ from the other keys: they fill FormResults, but their numbers are
// compared with the fields of FormListen, and no button is named for them.
const std::vector<CheckedFile>& CheckedFiles()
{
    // Static, as each FileReport keeps a pointer to its entry, which must stay valid after the
    // check has returned.
    static const std::vector<CheckedFile> files = {
        Text<FormListen>("texty\\listening.txt", "Listening", "transcript (Show text)"),
        {"poslech\\14 Stopa 14.wma", "Listening", "the track", FileUse::Track, []() -> TForm* { return FormListen; },
         []() -> TMemo* { return nullptr; }},
        Text<FormKeyWords>("texty\\KeyWords.txt", "Key Words", "key words"),
        {"texty\\listen_results.txt", "Results (listening)", "answers", FileUse::AnswerKey,
         []() -> TForm* { return FormResults; }, [] { return FormResults->Memo1; },
         []() -> TForm* { return FormListen; }},
        Text<FormR11>("texty\\Executive Branch.txt", "Executive Branch", "text"),
        Text<FormR12>("texty\\Juridicial branch.txt", "Juridical Branch", "text"),
        Text<FormR13>("texty\\Legislative branch.txt", "Legislative Branch", "text"),
        Text<FormR21>("texty\\Fakta.txt", "USA - History and Now", "text"),
        Text<Form2>("texty\\Political Parties in USA.txt", "Political Parties in USA", "text"),
        Text<FormR23>("texty\\System of checks and balances.txt", "System of Checks and Balances", "text"),
        Text<FormUoE>("texty\\UoE\\THEORY.txt", "Use of English", "theory"),
        Text<FT1>("texty\\UoE\\Task 1.txt", "Task 1", "task sheet"),
        Text<FT2>("texty\\UoE\\Task 2.txt", "Task 2", "task sheet"),
        Text<FT3>("texty\\UoE\\Task 3.txt", "Task 3", "task sheet"),
        Text<FT4>("texty\\UoE\\task 4.txt", "Task 4", "task sheet"),
        Text<FT5>("texty\\UoE\\task 5.txt", "Task 5", "task sheet"),
        Text<FT6>("texty\\UoE\\task 6.txt", "Task 6", "task sheet"),
        TaskKey<FT1>("texty\\UoE\\Results 1.txt", "Task 1"),
        TaskKey<FT2>("texty\\UoE\\Results 2.txt", "Task 2"),
        TaskKey<FT3>("texty\\UoE\\results 3.txt", "Task 3"),
        TaskKey<FT4>("texty\\UoE\\results 4.txt", "Task 4"),
        TaskKey<FT5>("texty\\UoE\\results 5.txt", "Task 5"),
        TaskKey<FT6>("texty\\UoE\\results 6.txt", "Task 6"),
    };
    return files;
}
