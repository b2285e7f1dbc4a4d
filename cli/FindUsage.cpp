/*
 * Builds the text of --help as one string: an introduction, the options under their section
 * headings, then exit statuses and examples. The prose is held here as constants, while the
 * options come from the table behind findOptions, so an option's own line is not edited here.
 * findUsage hands all four pieces to options::helpText, which joins them.
 */
#include <string>
#include <string_view>

#include "cli/FindArguments.h"
#include "cli/FindOptions.h"
#include "options/HelpText.h"

namespace lettrix::cli {
namespace {

// Lines are broken by hand, so a changed sentence has to be wrapped again.
constexpr std::string_view kIntroduction =
    "Usage: lettrix-find [OPTION]... [PATTERN]...\n"
    "  or:  lettrix-find --reversals [OPTION]... [PATTERN]...\n"
    "  or:  lettrix-find --histogram [OPTION]... [PATTERN]...\n"
    "\n"
    "Lists the words of the word list that fit every criterion given: the grid of\n"
    "twelve letter slots of the Lettrix window (a grid search finds exactly the\n"
    "words a GO in the window finds), one-line patterns, letter tiles and\n"
    "commonness. The words come in the order of the list unless --sort says\n"
    "otherwise.\n";

// One row for each OptionSection, in the enum's order, tying it to its heading and to a note. The
// grid is the one section with a note; the other three pass an empty string. A section added to
// the enum needs its row here to have a heading.
constexpr options::HelpSection<OptionSection> kSections[] = {
    {OptionSection::Grid, "Grid options:",
     "Every grid letter not marked not must occur, as often as the grid holds it.\n"},
    {OptionSection::Query, "Beyond the grid:", ""},
    {OptionSection::Output, "Output:", ""},
    {OptionSection::Sources, "Sources and tools:", ""},
};

constexpr std::string_view kClosing =
    "Exit status: 0 when some word was found, 1 when none, 2 on an error.\n"
    "\n"
    "Examples:\n"
    "  lettrix-find '?r?s??e'\n"
    "                      a crossword's seven letters: r second, s fourth, e last\n"
    "  lettrix-find --rack 'retains?' --length 8 --sort common --levels\n"
    "                      eight-letter words from a Scrabble rack with a blank,\n"
    "                      the most common first, each with its level\n"
    "  lettrix-find '?"
    "?[^a]?"
    "?' --with a --without slte --common 20\n"
    "                      Wordle after SLATE showed a yellow A: common words\n"
    "                      with an a, but not in the middle, and no s, l, t or e\n"
    "  lettrix-find --slot 1=s:pos --slot 3=e --length 5\n"
    "                      the grid: five letters, s first, an e anywhere\n"
    "  lettrix-find 12321\n"
    "                      digits are letters: five-letter palindromes of three\n"
    "                      distinct letters (civic, level, refer)\n"
    "  lettrix-find --only tnoacil --with a --length 4 --longer\n"
    "                      Spelling Bee: words of these letters only, with an a\n"
    "  lettrix-find --length 5 --with e --most e\n"
    "                      Wordle: five letters, one e and only one\n"
    "  lettrix-find --anagram astronomer --phrase 2\n"
    "                      two-word anagrams, each pair once, longest first\n"
    "  lettrix-find --anagram astronomer --enum 4,6\n"
    "                      a crossword's anagram of (4,6): moon arrest, ...\n"
    "  lettrix-find --hooks '?at'\n"
    "                      the letters that make words in front of and after\n"
    "                      bat, cat, eat, ...: cat gives s and es\n"
    "  lettrix-find --rack quizeat --score --sort score\n"
    "                      Scrabble: the rack's words, the highest score first\n"
    "  lettrix-find --rack 'retains?' --blanks --sort longest\n"
    "                      the longest words first, each with the letter its\n"
    "                      blank stands for (- for none)\n"
    "  lettrix-find '?r?s??e' --common 20 --why bristle\n"
    "                      why a word is not listed: one line a criterion\n"
    "  lettrix-find 'c?a?e' --near\n"
    "                      the words one crossing letter away, with the wrong one\n";

}  // namespace

// The string is built anew at each call; nothing is cached.
std::string findUsage() {
    return options::helpText<FindArguments, OptionSection>(kIntroduction, kSections, findOptions(),
                                                           kClosing);
}

}  // namespace lettrix::cli
