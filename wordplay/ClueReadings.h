#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "wordplay/ClueSolver.h"

namespace lettrix::wordplay {

// A word of a clue as printed ("Stain,") and its letters ("stain").
struct ClueWord {
    std::string shown;
    std::string letters;
};

// The words of a clue, its enumeration "(5)" and any word of no letters left out.
std::vector<ClueWord> clueWordsOf(std::string_view clue);

// What a clue's word can stand for in wordplay: itself, its abbreviations,
// its synonyms (and words one link away), each labelled for the reading.
struct Piece {
    std::string letters;
    std::string shown;  // "sun (star)", "w (married)", "star"
};

// The pieces of each word, and the meanings of each text, looked up once.
class PieceBox {
  public:
    explicit PieceBox(const RelatedOf& related) : related_(related) {}

    const std::vector<Piece>& piecesOf(const ClueWord& word);
    // The synonyms alone of a word or of words read as one ("farm animal").
    const std::vector<Piece>& synonymsOf(const std::string& text);
    const meaning::RelatedWords& related(const std::string& text);

  private:
    const RelatedOf& related_;
    std::map<std::string, std::vector<Piece>> pieces_;
    std::map<std::string, std::vector<Piece>> synonyms_;
    std::map<std::string, meaning::RelatedWords> related_cache_;
};

// Which words of the wordplay part a reading uses, one bit a word (the
// 64th and later are never counted: no clue is that long).
using WordMask = std::uint64_t;

// The words [first, end) as a mask.
constexpr WordMask wordsIn(std::size_t first, std::size_t end) {
    WordMask mask = 0;
    for (std::size_t i = first; i < end && i < 64; ++i)
        mask |= WordMask{1} << i;
    return mask;
}

// One reading of the wordplay part: the answer it gives, how
// ("reversal of 'pots'"), and which of the part's words it uses.
struct Reading {
    std::string answer;
    std::string text;
    WordMask used = 0;
    bool indicated = true;  // signalled by an indicator (a charade needs none)
};

// Every reading of the words of `part` (the clue without its definition
// end) that gives an answer of `sources.answers`.
std::vector<Reading> readWordplay(const std::vector<ClueWord>& part, const ClueSources& sources,
                                  PieceBox& pieces, const lexicon::Pronunciations* sounds);

// Whether a word of a clue is glue that a reading need not use ("for",
// "a", "is", "with").
bool isLinkWord(std::string_view letters);

}  // namespace lettrix::wordplay
