/*
 * Turns command-line options into changes to a FindArguments. The table kOptions ties each
 * option's name and help text to a handler, which the parser calls with the value as typed; a
 * handler returns an error line, or an empty string when all is well. Handlers check their own
 * value, while rules between options stand in the table's last columns or in the checks
 * parseFindArguments runs once everything is read. Slots, patterns and tiles are read in the
 * letters of `a.language`, so the language must be known first, which is why parseFindArguments
 * calls readLanguageFirst before the parser.
 */
#include "cli/FindOptions.h"

#include "cli/FindArguments.h"
#include "cli/LanguageOption.h"
#include "cli/OptionRules.h"
#include "meaning/MeaningText.h"
#include "query/PhraseAnagrams.h"
#include "query/Quoted.h"
#include "query/SlotText.h"
#include "query/WholeNumber.h"
#include "text/Fold.h"
#include "wordplay/HelperText.h"

namespace lettrix::cli {
namespace {

// Keeps the path without opening it, so a missing file is reported later, when the list is read.
// Having a value here also stops parseFindArguments from filling in the default list of another
// language.
std::string applyWords(FindArguments& a, const std::string& v) {
    a.wordsPath = v;
    return {};
}

// Two records of one choice, to be kept in step: withinPath tells the commands what to read, while
// the flag travels with the other search options into the query's grid.
std::string applyWithin(FindArguments& a, const std::string& v) {
    a.options.searchWithinSet = true;
    a.withinPath = v;
    return {};
}

// The text is stored as typed, not as a number, because the grid applies the window's corrections
// itself when buildQuery calls setGrid. A length of 1, for example, is not changed to 2 here.
std::string applyLength(FindArguments& a, const std::string& v) {
    if (std::string error = lengthValueError(v); !error.empty()) return error;
    a.options.lengthText = v;
    return {};
}

// Each --slot names its own slot, once.
std::string applySlot(FindArguments& a, const std::string& v) {
    const query::SlotText slot = query::readSlot(v, a.language, "--slot");
    // The duplicate test comes before the general error test, so a second --slot 3 is reported as
    // given twice even if its letter is wrong too. The test for a number above 0 guards the index,
    // which would otherwise fall before the start of the array.
    if (slot.number > 0 && a.slotGiven[slot.number - 1])
        return "--slot " + std::to_string(slot.number) + ": slot given twice";
    if (!slot.ok()) return slot.error;
    // Slots are numbered from 1 and stored from 0, so slot 3 goes to index 2 and slot 12 to index
    // 11.
    a.slots[slot.number - 1] = slot.entry;
    a.slotGiven[slot.number - 1] = true;
    return {};
}

// One handler for all the tile options, with the rule fixed by the table row. A repeated option
// adds a rule and does not replace the earlier one.
template <query::TileRule rule>
std::string applyTiles(FindArguments& a, const std::string& v) {
    query::TilesParse parse = query::LetterTiles::parseTyped(rule, v, a.language);
    if (!parse.ok()) return std::string(query::tileOptionName(rule)) + ": " + parse.error;
    // The two vectors grow together, so that an index means the same option in both. addTiles
    // relies on it: after --with a --anagram tea, it finds the anagram at index 1 of `tiles` and
    // replaces index 1 of `compiledTiles`. Pushing to one alone would make it change the wrong
    // rule.
    a.tiles.push_back({rule, v});
    a.compiledTiles.push_back(std::move(*parse.tiles));
    return {};
}

// Shared by --minus and --plus, with the member to change as the template argument. Repeats are
// joined, so --plus a --plus b leaves "ab". The letters are not checked or applied here, because
// --anagram may still follow on the command line; addTiles does both once all the options are
// read.
template <std::string FindArguments::*letters>
std::string changeFodder(FindArguments& a, const std::string& v) {
    a.*letters += v;
    a.fodderChanged = true;
    return {};
}

// Levels run from 10 to 100; anything larger lets every word through, so
// a huge number is read as this rather than refused.
constexpr std::size_t kLevelCeiling = 1000;

std::string applyCommon(FindArguments& a, const std::string& v) {
    // The ceiling also keeps the cast to int below within range: --common 5000 is read as 1000,
    // whereas a value that is not a whole number gives nothing and is refused.
    const std::optional<std::size_t> level = query::wholeNumber(v, kLevelCeiling);
    if (!level)
        return "--common " + query::quoted(v) + ": the level must be a whole number, such as 35";
    a.query.setCommonLimit(static_cast<int>(*level));
    return {};
}

// Records that some order was asked for, apart from which one, so that the default order under
// --means can give way to it.
std::string applySort(FindArguments& a, const std::string& v) {
    a.sortGiven = true;
    // Meaning is not one of the query's word orders, so it is kept as a flag of its own, with the
    // query left in list order. That --means is given too is checked later by checkCombinations,
    // as it may come after --sort.
    a.meaningOrder = v == "meaning";
    if (a.meaningOrder) {
        a.query.setOrder(query::WordOrder::List);
        return {};
    }
    const std::optional<query::WordOrder> order = query::parseWordOrder(v);
    if (!order)
        return "--sort " + query::quoted(v) +
               ": unknown order (the orders are list, common, length, alpha, longest, "
               "score and meaning)";
    a.query.setOrder(*order);
    return {};
}

// The parse serves only to refuse a text with nothing to look up, and its result is dropped. The
// text is kept as typed because buildQuery reads it again to see whether it asks for a name.
std::string applyMeans(FindArguments& a, const std::string& v) {
    if (meaning::parseMeaningText(v).contentWords().empty())
        return "--means " + query::quoted(v) +
               ": no word to look up; give a word or a short definition, such as "
               "\"large body of water\"";
    a.means = v;
    return {};
}

// A whole number from `least` up (the parser refuses a second one).
std::string readCount(std::optional<std::size_t>& target, std::string_view option,
                      const std::string& v, std::size_t least) {
    // The target is written only after the value passes, so a refused number leaves it as it was.
    // An optional keeps an option that was not given apart from one given as 0.
    const std::optional<std::size_t> n = query::wholeNumber(v);
    if (!n || *n < least)
        return std::string(option) + " " + query::quoted(v) + ": expected a whole number from " +
               std::to_string(least);
    target = *n;
    return {};
}

// readCount sets the lower bound of 1 and stores the number before the upper bound is tested. That
// does no harm, since an error ends the parse and the arguments are not used for a search.
std::string applyPhrase(FindArguments& a, const std::string& v) {
    if (std::string error = readCount(a.phraseWords, "--phrase", v, 1); !error.empty())
        return error;
    // The message takes its limit from kMostWords, but the help text in kOptions writes it out as
    // 4, so a change to the constant needs a change there as well.
    if (*a.phraseWords > query::PhraseRequest::kMostWords)
        return "--phrase " + query::quoted(v) + ": a phrase has 1 to " +
               std::to_string(query::PhraseRequest::kMostWords) + " words";
    return {};
}

// Only stored here, because what the lengths mean depends on other options: with one --anagram
// they shape its phrases, without it they filter answers. buildQuery passes them on once all the
// options are known.
std::string applyEnumeration(FindArguments& a, const std::string& v) {
    query::EnumerationParse parse = query::parseEnumeration(v);
    if (!parse.ok()) return "--enum: " + parse.error;
    a.enumeration = std::move(parse.enumeration);
    return {};
}

// Zero is accepted and still counts as given: checkGames tests whether maxResults holds a value,
// not whether that value is above zero.
std::string applyMaxResults(FindArguments& a, const std::string& v) {
    return readCount(a.maxResults, "--max-results", v, 0);
}

// Giving 1 is not the same as leaving the option out. By the help text, without it the one-letter
// words in phrases are just a and i, while 1 asks for words of one letter or more.
std::string applyMinWord(FindArguments& a, const std::string& v) {
    return readCount(a.minWordLetters, "--min-word", v, 1);
}

// An empty word has to be refused because an empty mustHold is how checkGames tells that --must
// was not given.
std::string applyMust(FindArguments& a, const std::string& v) {
    if (v.empty()) return "--must: no word given";
    a.mustHold = v;
    return {};
}

// Handles the plain switches, with the member to set as the template argument. The unused string
// is there so that switches have the same signature as options with a value and fit the same table
// column.
template <bool FindArguments::*flag>
std::string setFlag(FindArguments& a, const std::string&) {
    a.*flag = true;
    return {};
}

// Like setFlag, but for switches inside the nested SearchOptions; a pointer to a member of one
// class cannot name a member of the other, hence a second template.
template <bool SearchOptions::*flag>
std::string setOption(FindArguments& a, const std::string&) {
    a.options.*flag = true;
    return {};
}

// There is one mode field, so a later mode option overwrites an earlier one unless the table
// forbids the pair, as the --cryptic row does for --near. Help and Version also pass through here,
// and answersAtOnce then tells the parser to go no further.
template <FindMode mode>
std::string setMode(FindArguments& a, const std::string&) {
    a.mode = mode;
    return {};
}

// Sets the word and the mode together, so that Why mode is not entered from here without a word to
// explain.
std::string applyWhy(FindArguments& a, const std::string& v) {
    if (v.empty()) return "--why: no word given";
    a.why = v;
    a.mode = FindMode::Why;
    return {};
}

// Of the text helpers, only --cryptic takes over the whole command by changing the mode. The
// others leave it alone, so they act as further criteria on a normal search and can be combined
// with patterns and tiles. The mode is set before the text is checked, which is harmless because
// an error stops the parse.
template <wordplay::TextHelper helper>
std::string applyHelper(FindArguments& a, const std::string& v) {
    if (helper == wordplay::TextHelper::Cryptic) a.mode = FindMode::Cryptic;
    return wordplay::setHelperText(a.wordplay, helper, v);
}

template <bool wordplay::WordplayRequest::*flag>
std::string setWordplay(FindArguments& a, const std::string&) {
    a.wordplay.*flag = true;
    return {};
}

using enum OptionSection;

// Each row gives the name, the value's placeholder (empty for a switch), the help section, the
// help text and the handler. Then come the options it needs, where one of those named is enough
// (--blanks goes with --rack or --anagram), the options it cannot be used with, whether it may be
// repeated, and a short form. Fields left off the end keep their defaults, so a row that sets a
// late field must fill in those before it, as --help does for -h. The row without a name describes
// the PATTERN operand.
constexpr FindOption kOptions[] = {
    {"--slot", "N=L[:FLAGS]", Grid,
     "slot N (1 to 12, the letter's position) holds the letter L;\n"
     "' ' or _ is a blank slot. FLAGS is a comma list of\n"
     "pos (position lock), rel (relative lock), not (NOT);\n"
     "rel goes with neither of the others.",
     applySlot, "", "", true},
    {"--length", "N", Grid,
     "the word length, a number; as in the window, below 2\n"
     "counts as 2 and a fraction is dropped",
     applyLength},
    {"--shorter", "", Grid, "include words shorter than the --length",
     setOption<&SearchOptions::includeShorter>, "--length"},
    {"--longer", "", Grid, "include words longer than the --length",
     setOption<&SearchOptions::includeLonger>, "--length"},
    {"--end", "", Grid,
     "lock positions to the end of the word (slot 12 is the\n"
     "last letter); needs a position lock. The first\n"
     "position-locked slot, a not one too, sets how far from\n"
     "the end the slots reach: shorter words are not found",
     setOption<&SearchOptions::lockToEnd>},

    {"", "PATTERN", Query,
     "the whole word, letter by letter: ? or . any one\n"
     "character, * any run of characters, [abc] one of them,\n"
     "[^abc] none of them, @ a vowel, # a consonant; the\n"
     "digits 1-9 are letters: the same digit the same letter,\n"
     "different digits different letters, none a letter the\n"
     "pattern writes out (12321: level, refer)",
     applyPattern},
    {"--anagram", "LETTERS", Query,
     "words of exactly these letters, rearranged; ? is a blank\n"
     "tile that stands for any one letter. Tiles count the\n"
     "letters a-z only: an apostrophe, a hyphen or a blank in a\n"
     "word takes none (dont finds don't), and a word with any\n"
     "other character (a digit, an accent) matches no tiles",
     applyTiles<query::TileRule::Anagram>, "", "", true},
    {"--rack", "LETTERS", Query,
     "words that can be spelled from these letters, each used\n"
     "at most as often as given; ? is a blank tile",
     applyTiles<query::TileRule::Rack>, "", "", true},
    {"--with", "LETTERS", Query,
     "words holding every one of these letters (a repeated\n"
     "letter at least as often)",
     applyTiles<query::TileRule::With>, "", "", true},
    {"--without", "LETTERS", Query, "words holding none of these letters",
     applyTiles<query::TileRule::Without>, "", "", true},
    {"--only", "LETTERS", Query,
     "words made of these letters only, each any number of\n"
     "times",
     applyTiles<query::TileRule::Only>, "", "", true},
    {"--most", "LETTERS", Query,
     "no letter more often than given here (letters not given\n"
     "are free); with --with the same letters, exactly as often",
     applyTiles<query::TileRule::Most>, "", "", true},
    {"--phrase", "N", Query,
     "with --anagram: phrases of N words (1 to 4) that use all\n"
     "its letters, each set of words once, the longest first",
     applyPhrase, "", "--enum"},
    {"--enum", "LENGTHS", Query,
     "with --anagram: phrases whose words have these lengths,\n"
     "in this order, as a crossword writes them: 4,6 or 4-6.\n"
     "With --phrases or --means, or without --anagram: only\n"
     "answers of these word lengths (3,5 ice cream; 8 one word);\n"
     "several words without --anagram imply --phrases",
     applyEnumeration},
    {"--max-results", "N", Query,
     "stop a phrase search after N phrases (default 1000),\n"
     "saying so on standard error",
     applyMaxResults},
    {"--min-word", "N", Query,
     "with --anagram: phrases of words of N letters or more\n"
     "(without it, of the one-letter words only a and i)",
     applyMinWord, "--phrase --enum"},
    {"--must", "WORD", Query,
     "with --anagram: only phrases that hold WORD, a word of\n"
     "the list",
     applyMust, "--phrase --enum"},
    {"--common", "N", Query,
     "only words of commonness level N or less (10 is the most\n"
     "common, 80 rare; a word not rated is 100)",
     applyCommon},
    {"--means", "TEXT", Query,
     "only words related in meaning to TEXT, a word or a short\n"
     "definition (\"large body of water\"), closest first\n"
     "unless --sort says otherwise; needs WordNet",
     applyMeans},
    {"--phrases", "", Query,
     "add WordNet's multi-word entries (\"ice cream\",\n"
     "\"merry-go-round\") after the list's words; the grid,\n"
     "patterns and tiles match their letters run together;\n"
     "a phrase's level is its rarest word's",
     setFlag<&FindArguments::wordnetPhrases>, "", "--within --reversals"},
    {"--names", "", Query,
     "add WordNet's proper names (\"Paris\") after the list's\n"
     "words, matched by their letters; with --phrases names of\n"
     "several words too (\"Edith Piaf\")",
     setFlag<&FindArguments::wordnetNames>, "", "--within --reversals"},

    {"--hidden", "TEXT", Query,
     "words hidden in TEXT's letters run together, forwards\n"
     "or reversed, TEXT's own words left out; those that span\n"
     "two or more of its words first",
     applyHelper<wordplay::TextHelper::Hidden>},
    {"--alternate", "TEXT", Query, "words in TEXT's odd letters or in its even ones",
     applyHelper<wordplay::TextHelper::Alternate>},
    {"--minus", "LETTERS", Query, "take these letters out of the --anagram letters",
     changeFodder<&FindArguments::fodderMinus>, "--anagram", "", true},
    {"--plus", "LETTERS", Query, "add these letters to the --anagram letters",
     changeFodder<&FindArguments::fodderPlus>, "--anagram", "", true},
    {"--charade", "", Query,
     "words that split into two or three words of the list or\n"
     "cryptic abbreviations (n, s, c for about...): sun+flower",
     setWordplay<&wordplay::WordplayRequest::charade>},
    {"--container", "", Query,
     "words made of one word or abbreviation inside another:\n"
     "w(ash)ed",
     setWordplay<&wordplay::WordplayRequest::container>},
    {"--deletion", "WORD", Query,
     "WORD without its first, last or middle letters\n"
     "(headless, endless, heartless)",
     applyHelper<wordplay::TextHelper::Deletion>},
    {"--sounds-like", "WORD", Query,
     "words that sound like WORD (the CMU pronouncing\n"
     "dictionary of pocketsphinx-en-us)",
     applyHelper<wordplay::TextHelper::SoundsLike>},
    {"--cryptic", "CLUE", Query,
     "answers to a cryptic CLUE, the best 10 first (or\n"
     "--max-results N): a definition at one end, wordplay on\n"
     "the rest; needs --enum or a pattern of crossing\n"
     "letters; --relation gives each reading",
     applyHelper<wordplay::TextHelper::Cryptic>, "",
     "--why --near --reversals --histogram --phrase --phrases"},

    {"--sort", "ORDER", Output,
     "list (the default: the order of the word list), common\n"
     "(most common first), length (shortest first), alpha,\n"
     "longest (longest first), score (highest first) or\n"
     "meaning (closest first; the default with --means)",
     applySort},
    {"--levels", "", Output, "add a tab and the commonness level after each word",
     setFlag<&FindArguments::showLevels>},
    {"--define", "", Output,
     "add a tab and the word's meaning from WordNet: the first\n"
     "sense of each part of speech, (n.) (v.) (adj.) (adv.)",
     setFlag<&FindArguments::define>},
    {"--relation", "", Output,
     "add a tab and how the word relates to the --means text:\n"
     "synonym of angry, a kind of bird, its definition uses...;\n"
     "and what a wordplay helper makes of it: hidden in sleep\n"
     "each, sun+flower, headless scow",
     setFlag<&FindArguments::showRelation>,
     "--means --hidden --alternate --deletion --sounds-like --charade --container --cryptic"},
    {"--hooks", "", Output,
     "add two tabbed columns: the letters that make a word of\n"
     "the list put in front of the word, and those at its end",
     setFlag<&FindArguments::showHooks>},
    {"--score", "", Output,
     "add a tab and the word's Scrabble score (standard English\n"
     "tile values; a letter played by a blank scores 0)",
     setFlag<&FindArguments::showScore>},
    {"--blanks", "", Output,
     "with --rack or --anagram: add a tab and the letters the\n"
     "blanks stand for (- for none), the highest-scoring choice",
     setFlag<&FindArguments::showBlanks>, "--rack --anagram"},
    {"--letters", "", Output,
     "add a tab and the word's letters as a grid box holds them\n"
     "(with --lang fr: éléphant elephant, œuvre oeuvre)",
     setFlag<&FindArguments::showLetters>},
    {"--count", "", Output, "print the number of words found instead of the words",
     setFlag<&FindArguments::countOnly>},
    {"--why", "WORD", Output,
     "instead of searching, say whether WORD fits and, for\n"
     "each criterion, whether it meets it (status 0 fits, 1 not)",
     applyWhy},
    {"--near", "", Output,
     "instead of the words found, list the words that fail\n"
     "exactly one criterion (a pattern's fixed letters count\n"
     "one by one), each with a tab and that criterion",
     setMode<FindMode::Near>},

    {"--words", "FILE|-", Sources,
     "the word list (default: wordm.txt beside the program;\n"
     "- reads standard input)",
     applyWords},
    {"--lang", "CODE", Sources,
     "the language of the words: en (the default), fr, de, es,\n"
     "it, or any other code. Its letters are as its crosswords\n"
     "write them (éléphant is elephant, Straße strasse, niño\n"
     "has the letter ñ), and its Debian list is the default",
     applyLanguage},
    {"--within", "FILE|-", Sources,
     "search within a word set, such as an earlier result:\n"
     "the first tab-separated field of each line (- reads\n"
     "standard input); the word list is not read; takes no\n"
     "--phrases",
     applyWithin},
    {"--reversals", "", Sources,
     "list the words that fit every criterion given and\n"
     "whose reversal is also a word of the list (single\n"
     "words; takes no --phrases)",
     setMode<FindMode::Reversals>},
    {"--histogram", "", Sources,
     "the number of words that fit, of each length from 2\n"
     "to 22",
     setMode<FindMode::Histogram>},
    {"--help", "", Sources, "show this help and exit", setMode<FindMode::Help>, "", "", false,
     "-h"},
    {"--version", "", Sources, "show the version and exit", setMode<FindMode::Version>},
};

}  // namespace

// Lies outside the unnamed namespace because parseFindArguments also hands it to the parser as the
// handler for operands.
std::string applyPattern(FindArguments& a, const std::string& text) {
    // The text is first turned into grid letters, so a French éléphant is compiled as elephant.
    // The language's own vowels and consonants go in as well, since @ and # stand for them.
    query::PatternCompile compile = query::Pattern::compile(
        text::lettersOf(text, a.language), {a.language.vowels, a.language.consonants});
    if (!compile.ok()) return std::move(compile.error);
    // Unlike tiles, a pattern joins the query at once, as no later option changes it. The typed
    // text is kept beside it for messages and for checkCombinations, which accepts a pattern in
    // place of --enum for --cryptic. A pattern that fails to compile is added to neither.
    a.query.add(std::move(*compile.pattern));
    a.patterns.push_back(text);
    return {};
}

// The span points into a constant table that lasts as long as the program, so callers may keep it,
// and it carries the table's length, so a new row needs no count to be updated.
std::span<const FindOption> findOptions() {
    return kOptions;
}

}  // namespace lettrix::cli
