/*
 * Hands a constant table of picture texts to the platform, one registration per row. The rows hold
 * plain character literals, which become Qt strings only while they are registered. Nothing here
 * counts or indexes the rows, so a new picture needs only a row of its own.
 */
#include "PictureDescriptions.h"
#include "PictureTexts.h"

namespace {

// One row of the table. The members are filled by position, so their order here must match the
// order of the strings in every row. They point at string literals, which live as long as the
// program, so a row owns nothing and needs no cleanup.
struct Description
{
    // The key of the registration, which has to match the picture name used in the layouts
    // character for character. It is read as Latin-1, so it should stay plain ASCII.
    const char* picture;
    // The short text, read as UTF-8 because it may go beyond ASCII: the credit plate's name holds
    // an en dash.
    const char* name;
    // The longer text. Long ones are written as adjacent literals that the compiler joins without
    // adding anything, so each piece but the last must end with its own space, and a comma between
    // two pieces would split them into separate members.
    const char* description;
};

// A title picture's name is its lettering.
const Description descriptions[] = {
    {"title-political-system-of-the.jpg", "Political system of the", "Title of the course, in script lettering"},
    {"title-usa.jpg", "USA", "Last word of the course's title, in script lettering"},
    {"photo-white-house.jpg", "The White House",
     "A white mansion with a columned portico and the American flag on its roof, seen from the front across a "
     "fountain ringed with flower beds, trees on both sides, blue sky"},
    {"credit-plate.jpg", "Capitol \u2013 an English course", "Credit plate"},
    {"title-menu.jpg", "MENU", "Title of the screen"},
    {"title-listening.jpg", "Listening", "Section of the course"},
    {"title-reading.jpg", "Reading", "Section of the course"},
    {"title-speaking.jpg", "Speaking", "Section of the course"},
    {"title-use-of-english.jpg", "Use of English", "Section of the course"},
    {"title-writing.jpg", "Writing", "Section of the course"},
    {"title-flag.jpg", "The flag of the United States", "Title of the screen"},
    {"title-results.jpg", "RESULTS", "Title of the screen"},
    {"title-executive-branch.jpg", "Executive branch", "Title of the screen"},
    {"title-juridical-branch.jpg", "Juridical branch", "Title of the screen"},
    {"title-legislative-branch.jpg", "Legislative branch", "Title of the screen"},
    {"title-usa-history-and-now.jpg", "USA - History and Now", "Title of the screen"},
    {"title-political-parties.jpg", "Political Parties in the USA", "Title of the screen"},
    {"title-checks-and-balances.jpg", "System of Checks and Balances", "Title of the screen"},
    {"title-report.jpg", "REPORT", "Title of the screen"},
    {"diagram-branches.jpg", "Diagram of the checks and balances",
     "The executive branch, the President, at the top; the legislative branch, the Congress, at the lower left; "
     "the juridical branch, the Supreme Court and other federal courts, at the lower right. Lettered arrows join "
     "them: A from the executive to the juridical branch and C back; B from the legislative to the juridical "
     "branch and D back; E from the legislative to the executive branch and F back"},
    {"cartoons-upper.jpg", "Political cartoons, upper strip",
     "Three cartoons. A man labelled PRES walks away from a crumbling building labelled USA towards a sign "
     "reading Retirement and says: Lights off, check. Windows closed, check. Door locked, check. OK, I can "
     "leave! A smiling politician makes victory signs riding an elephant in a star-spangled blanket, which "
     "leaves dung behind it. A rich man in a royal robe hung with price tags of hundreds and thousands of "
     "dollars says: I can well imagine walking in a poor man's shoes!"},
    {"cartoons-lower.jpg", "Political cartoons, lower strip",
     "Three cartoons. Pilgrims rowing ashore at Plymouth Rock, where Native Americans are building a wooden "
     "wall, say: They're building a wall because too many newcomers get in illegally and won't learn their "
     "language or adopt their culture. Two farm workers in straw hats watch men in shirts and ties picking "
     "apples; one asks: Who are those guys? I thought WE did the jobs Americans don't want to do! The other "
     "answers: They're former stock brokers. An old woman on a drip points at a doctor labelled HEALTH CARE, "
     "whose own drip hangs from a handbag, and asks: Is that my purse?"},
    {"layout-sheet.jpg", "Layout sheet for the report",
     "A white page with a heading box at the top and below it a writing box of 20 ruled lines; marks in the "
     "margin at the 12th, 15th and 18th lines read cca 120 slov, cca 150 slov and cca 180 slov, about 120, "
     "150 and 180 words"},
};

} // namespace

void InstallPictureDescriptions()
{
    for (const Description& entry : descriptions)
        RegisterPictureText(QLatin1String(entry.picture),
                            {QString::fromUtf8(entry.name), QString::fromUtf8(entry.description)});
}
