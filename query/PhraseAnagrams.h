#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "query/Enumeration.h"

namespace lettrix::query {

// What a multi-word anagram asks for: the tiles (letters a-z, capitals read
// as lower case, and '?' for a blank that stands for any one letter; blanks
// and punctuation between them are no tiles, so "the eyes" may be written
// as a phrase), and either a number of words or a crossword enumeration
// fixing each word's letters in order.
struct PhraseRequest {
    std::string tiles;
    // Words of fewer letters take no part. Without it, the only words of
    // one letter used are "a" and "i": a list's lone letters ("t", "x")
    // would fill every answer with noise.
    std::optional<std::size_t> minWordLetters;
    // A word every phrase holds (a word of the list, written as it is
    // there), or empty.
    std::string mustHold;
    // Called every so often during a long search with the share of it done
    // (0 to 1); false stops the search, which keeps what it found.
    std::function<bool(double)> checkpoint;
    std::size_t wordCount = 2;               // without an enumeration: 1 to kMostWords
    std::optional<Enumeration> enumeration;  // when given, wordCount is ignored
    std::size_t maxResults = 1000;           // the search stops once this many were found

    static constexpr std::size_t kMostWords = 4;
    static constexpr std::size_t kMostTiles = 64;
};

struct PhraseOutcome {
    std::size_t found = 0;
    bool limitReached = false;  // stopped at maxResults; more may exist
    bool interrupted = false;   // stopped by the checkpoint; more may exist
    std::string error;          // a request that cannot be searched, one line

    bool ok() const noexcept { return error.empty(); }
};

// Every way to write the tiles as words of `words`, all tiles used. Each set
// of words comes once, whatever its order: without an enumeration written
// longest word first (ties in list order), with one in the enumeration's
// order and joined by its blanks and hyphens. A word is spelled by its
// letters a-z (apostrophes, hyphens and blanks take no tile; a word with any
// other character is never used) and appears as written. A word listed twice
// counts once; a word may be used more than once in a phrase.
//
// `accept` sees each phrase as written and says whether it counts (the
// caller's other filters); `found` receives the phrases that count, until
// maxResults of them have. The search fixes the words longest first and
// keeps, at each step, only the words that still fit the letters left and
// are long enough for what the longer words leave; no word comes later than
// the last one holding a letter still to place; the last two words are
// found from the rarest letter left and the word of exactly the letters the
// other leaves; and a remainder once shown to have no completion is not
// searched again.
PhraseOutcome findPhraseAnagrams(const PhraseRequest& request,
                                 const std::vector<std::string_view>& words,
                                 const std::function<bool(std::string_view)>& accept,
                                 const std::function<void(std::string_view)>& found);

}  // namespace lettrix::query
