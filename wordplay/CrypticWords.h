#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lettrix::wordplay {

// The words a clue's answer may be: those of the list that fit its
// enumeration and crossing letters, each its letters alone, with what the
// reading of wordplay asks of them: membership, prefixes (to cut a charade
// short), anagrams by sorted letters, and the lengths they span.
class CrypticWords {
  public:
    explicit CrypticWords(std::vector<std::string> words);

    bool contains(std::string_view letters) const;
    // Whether some word starts with these letters.
    bool hasPrefix(std::string_view letters) const;
    // The words of exactly these letters rearranged.
    std::vector<std::string_view> anagramsOf(std::string_view letters) const;

    bool empty() const noexcept { return sorted_.empty(); }
    std::size_t shortest() const noexcept { return shortest_; }
    std::size_t longest() const noexcept { return longest_; }
    bool fitsLength(std::size_t length) const noexcept {
        return length >= shortest_ && length <= longest_;
    }

  private:
    std::vector<std::string> sorted_;
    std::unordered_map<std::string, std::vector<std::size_t>> byLetters_;
    std::size_t shortest_ = 0;
    std::size_t longest_ = 0;
};

// The letters of a word in alphabetical order: its anagrams' common key.
std::string sortedLetters(std::string_view letters);

}  // namespace lettrix::wordplay
