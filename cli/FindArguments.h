#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "query/CompiledQuery.h"
#include "query/Enumeration.h"
#include "query/LetterTiles.h"
#include "search/SearchCriteria.h"
#include "text/Language.h"
#include "wordplay/WordplayRequest.h"

namespace lettrix::cli {

// Find is the grid search; Why and Near explain it (--why, --near);
// Reversals and Histogram are the two word-list tools, which ignore the grid;
// Cryptic reads a whole clue (--cryptic).
enum class FindMode { Find, Why, Near, Reversals, Histogram, Cryptic, Help, Version };

// Letters given to --anagram, --rack, --with or --without, as typed.
struct TileArgument {
    query::TileRule rule;
    std::string letters;

    bool operator==(const TileArgument&) const = default;
};

// What the command line asks for, before anything is read or searched. The
// criteria are compiled as they are read, each once: `query` is what the
// search asks of every word.
struct FindArguments {
    FindMode mode = FindMode::Find;
    std::optional<std::string> wordsPath;       // --words; the default list otherwise
    text::Language language = text::english();  // --lang
    std::optional<std::string> withinPath;      // --within; "-" is standard input
    bool countOnly = false;                     // --count
    SlotEntries slots;                          // as the window's slot grid holds them
    std::array<bool, kSlotCount> slotGiven{};
    SearchOptions options;  // lengthText, the three check boxes, searchWithinSet

    // Beyond the grid, as typed, for messages; `query` holds them compiled.
    std::vector<std::string> patterns;              // PATTERN operands, in order
    std::vector<TileArgument> tiles;                // in order; a repeated option adds a rule
    std::vector<query::LetterTiles> compiledTiles;  // each of `tiles`, for the query
    // --minus and --plus: letters taken out of the last --anagram's and
    // added to them, wherever they stand.
    std::string fodderMinus;
    std::string fodderPlus;
    bool fodderChanged = false;
    bool showLevels = false;  // --levels
    bool define = false;      // --define
    std::string why;          // --why: the word to explain

    // WordNet's part: words related in meaning, its multi-word entries,
    // and word lengths as a crossword prints them.
    std::optional<std::string> means;  // --means TEXT
    bool meaningOrder = false;         // --sort meaning
    bool sortGiven = false;            // any --sort
    bool showRelation = false;         // --relation
    bool wordnetPhrases = false;       // --phrases
    bool wordnetNames = false;         // --names

    // Word games: multi-word anagrams of the --anagram letters (--phrase N
    // or --enum), and the columns of --hooks, --score and --blanks.
    std::optional<std::size_t> phraseWords;         // --phrase
    std::optional<query::Enumeration> enumeration;  // --enum
    std::optional<std::size_t> maxResults;          // --max-results
    std::optional<std::size_t> minWordLetters;      // --min-word
    std::string mustHold;                           // --must
    bool showHooks = false;
    bool showScore = false;
    bool showBlanks = false;
    bool showLetters = false;            // --letters
    wordplay::WordplayRequest wordplay;  // the cryptic helpers and --cryptic

    // A multi-word anagram (query::asksPhraseAnagrams), once parsed.
    bool phrases() const noexcept { return query.source().phraseAnagrams; }

    // The grid, patterns, tiles, commonness limit and order, compiled.
    query::CompiledQuery query;

    // The window's criterion check (some slot or the length box holds
    // text), or a pattern, a tile rule, a commonness limit, a meaning or an
    // enumeration; or a set to search within, which may be listed as it is
    // (sorted, with levels).
    bool hasCriterion() const;
    // The options that read the commonness file.
    bool needsCommonness() const { return showLevels || query.needsCommonness(); }
};

// Either the parsed arguments or one line saying what is wrong with them.
struct FindArgumentsResult {
    FindArguments arguments;
    std::string error;

    bool ok() const noexcept { return error.empty(); }
};

// Parses the arguments after the program name. Never exits, never throws
// on bad input: every problem comes back as `error`.
FindArgumentsResult parseFindArguments(const std::vector<std::string>& args);

// The text of --help.
std::string findUsage();

}  // namespace lettrix::cli
