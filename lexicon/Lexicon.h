#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/CommonnessLevels.h"
#include "lexicon/CommonnessSearch.h"
#include "lexicon/WordNet.h"

namespace lettrix::lexicon {

// The word as the commonness levels and WordNet hold it: capitals as lower
// case, since a list of the user's own may write "Paris" or "The". Returns
// `word` itself when it has no capital, otherwise a view of `buffer`.
std::string_view foldedWord(std::string_view word, std::string& buffer);

// The two sources a word is annotated from; DamagedLines tells of a
// commonness file that was read but has lines that are not levels (the
// message says what of it is used).
enum class LexiconPart { Commonness, WordNet, DamagedLines };

// The commonness levels and the WordNet database, each opened at its first
// use and at most once: a query that needs neither reads neither, and one
// that cannot be read is tried once, not on every word. Every lookup folds
// case. Both programs read their annotations through one of these.
class Lexicon {
  public:
    // Told once, with the reason, when a source cannot be opened.
    using OnFailure = std::function<void(LexiconPart, const std::string& error)>;

    Lexicon(std::filesystem::path commonnessFile, std::filesystem::path wordNetDirectory,
            OnFailure onFailure = {});
    ~Lexicon();
    Lexicon(const Lexicon&) = delete;
    Lexicon& operator=(const Lexicon&) = delete;

    const CommonnessLoad& commonness();
    // Null when the database cannot be opened.
    const WordNet* wordnet();

    bool commonnessRead() const noexcept { return commonness_.has_value(); }
    bool wordnetTried() const noexcept { return wordnetTried_; }

    // kUnlistedLevel for a word the levels lack, or when they cannot be read.
    // Until the whole table is asked for, a word's level is found by a
    // binary search of the file's lines, so a few lookups cost little.
    int levelOf(std::string_view word);
    // Empty when WordNet has nothing for the word, or cannot be opened.
    std::vector<PartDefinitions> define(std::string_view word, std::size_t maxSenses = 1);

  private:
    std::filesystem::path commonnessFile_;
    std::filesystem::path wordNetDirectory_;
    OnFailure onFailure_;
    std::optional<CommonnessLoad> commonness_;
    std::optional<CommonnessSearch> search_;
    bool searchTried_ = false;
    std::unique_ptr<WordNet> wordNet_;
    bool wordnetTried_ = false;
    std::string folded_;  // the last lookup's word, folded
};

}  // namespace lettrix::lexicon
