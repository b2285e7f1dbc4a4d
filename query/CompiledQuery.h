#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "query/Enumeration.h"
#include "query/LetterTiles.h"
#include "query/NamedFilter.h"
#include "query/Pattern.h"
#include "query/QueryFilter.h"
#include "query/WordOrder.h"
#include "search/CriteriaCompiler.h"
#include "search/SearchCriteria.h"
#include "search/WordMatcher.h"
#include "search/WordSource.h"
#include "text/Language.h"

namespace lettrix::query {

// Where a query's words come from: the word list (a file, "-" for standard
// input), a set searched within, WordNet's phrases and proper names besides
// the list, or the phrases made of the list's words whose letters are an
// anagram's.
struct WordSourceRequest {
    std::string listPath;                   // the word list; "-" standard input
    std::optional<std::string> withinPath;  // the set searched within, instead
    bool wordnetPhrases = false;            // WordNet's phrases, besides the list
    bool wordnetNames = false;              // WordNet's proper names, besides the list
    bool phraseAnagrams = false;            // phrases of the anagram's letters, instead
    std::size_t phraseWords = 0;            // their number of words; 0 any
    std::optional<std::size_t> maxPhrases;  // stop after so many; never without
    // The phrases' shortest word, and a word each phrase holds ("" none),
    // as PhraseRequest has them.
    std::optional<std::size_t> minWordLetters;
    std::string mustHold;
    // How the words are spelled: in another language than English, a
    // word's letters are its spelling folded as its grids write it.
    text::Language language = text::english();
};

// Everything a query asks of a word, compiled once before any word is read:
// the grid as a GO run compiles it, the patterns, the letter tiles, the
// enumeration, the criteria other libraries supply (the meaning), the
// commonness limit, the order the words are shown in, and where the words
// come from. The command line parses into one, and whatever asks "does this
// word fit?" asks it here, so that every front end answers alike.
//
// A word has a spelling (what the list holds and what is shown: "ice
// cream") and letters (what a grid, a pattern and tiles match: "icecream").
// For a word of the list the two are one.
class CompiledQuery {
  public:
    CompiledQuery() : matcher_(SearchCriteria{}) {}

    // The grid, with the corrections of a GO run applied (a length of 1
    // becomes 2, the lock to the end needs a position lock, blank slots lose
    // their flags). Until it is set, the grid accepts every word.
    void setGrid(const SlotEntries& slots, const SearchOptions& options);
    // The grid as a run already compiled it, corrections and all (the
    // window's GO, asked afterwards why a word is or is not found).
    void setGrid(const CompiledCriteria& compiled, const PreparedOptions& prepared);
    void add(Pattern pattern) { filter_.add(std::move(pattern)); }
    void add(LetterTiles tiles) { filter_.add(std::move(tiles)); }
    void setEnumeration(Enumeration enumeration) { enumeration_ = std::move(enumeration); }
    // A criterion another library supplies, asked after the cheap tests.
    void add(std::shared_ptr<const NamedFilter> filter) {
        namedFilters_.push_back(std::move(filter));
    }
    void setCommonLimit(int level) { commonLimit_ = level; }
    void setSource(WordSourceRequest source) { source_ = std::move(source); }
    void setOrder(WordOrder order) { order_ = order; }

    const PreparedOptions& prepared() const noexcept { return prepared_; }
    const CompiledCriteria& grid() const noexcept { return grid_; }
    const WordMatcher& matcher() const noexcept { return matcher_; }
    const QueryFilter& filter() const noexcept { return filter_; }
    std::optional<int> commonLimit() const noexcept { return commonLimit_; }
    WordOrder order() const noexcept { return order_; }
    const std::optional<Enumeration>& enumeration() const noexcept { return enumeration_; }
    const std::vector<std::shared_ptr<const NamedFilter>>& namedFilters() const noexcept {
        return namedFilters_;
    }
    const WordSourceRequest& source() const noexcept { return source_; }

    // Whether the grid asks anything: a slot or the length box holds text,
    // as the window's GO checks it.
    bool gridHasCriterion() const noexcept;
    // Whether the query asks anything of a word, or names a set to list.
    bool hasCriterion() const noexcept;

    // Whether answering needs the commonness levels (a limit or its order).
    bool needsCommonness() const noexcept {
        return commonLimit_.has_value() || order_ == WordOrder::Common;
    }
    // The stretch of the word list a run scans (see stretchLetter), 0 for
    // the whole list.
    int stretchLetter() const noexcept { return stretch_; }
    // How a scan of the query's source may skip words: the stretch, the
    // longest run of letters its patterns require (requiredRunOf), and the
    // rarest letter that its grid's position locks or its patterns fix at
    // a place from the word's start, and the lengths its grid and its
    // patterns allow.
    ScanPlan scanPlan() const;

    // The lengths of the words the query takes, when a word's length is
    // all it tests (--length 7, a slot of any letter): then a scan asks
    // only these of each word, not matches(). Nothing otherwise.
    std::optional<LengthBounds> lengthsOnly() const noexcept {
        if (!matcher_.testsLengthOnly() || !filter_.empty() || enumeration_ ||
            !namedFilters_.empty() || commonLimit_)
            return std::nullopt;
        return LengthBounds(matcher_.shortest(), matcher_.longest()).within(filter_.lengths());
    }

    // Grid, patterns and tiles first, the cheap tests; then the
    // enumeration and the named criteria; the level, read through
    // `levelOf(word)`, only for a word that passed them all.
    template <typename LevelOf>
    bool matches(std::string_view word, LevelOf&& levelOf) const {
        return matches(word, word, levelOf);
    }
    // The same of a word whose letters differ from its spelling (a phrase).
    // Inline into a scan's loop, which asks it of every word.
    template <typename LevelOf>
    __attribute__((always_inline)) bool matches(std::string_view spelling, std::string_view letters,
                                                LevelOf&& levelOf) const {
        return matcher_.matches(letters) && filter_.matches(letters) &&
               passesBeyondLetters(spelling) && (!commonLimit_ || allowsLevel(levelOf(spelling)));
    }
    // The enumeration and every named criterion, which read the spelling:
    // most queries have none, which a scan's loop tells without a call.
    __attribute__((always_inline)) bool passesBeyondLetters(std::string_view spelling) const {
        return (!enumeration_ && namedFilters_.empty()) || passesNamedCriteria(spelling);
    }
    // Whether a word of commonness `level` passes the limit.
    bool allowsLevel(int level) const noexcept { return !commonLimit_ || level <= *commonLimit_; }

  private:
    bool passesNamedCriteria(std::string_view spelling) const;

    PreparedOptions prepared_;
    CompiledCriteria grid_;
    WordMatcher matcher_;
    QueryFilter filter_;
    std::optional<Enumeration> enumeration_;
    std::vector<std::shared_ptr<const NamedFilter>> namedFilters_;
    std::optional<int> commonLimit_;
    WordSourceRequest source_;
    WordOrder order_ = WordOrder::List;
    int stretch_ = 0;
};

}  // namespace lettrix::query
