#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix::query {

struct EnumerationParse;

// A crossword enumeration: the letters of each word of an answer, in order,
// and how the words are joined. "(3,5)" is two words joined by a blank ("ice
// cream"), "3-5" two words joined by a hyphen, "8" a single word. Both the
// phrase search and the multi-word anagrams read it, so a user writes it the
// way the puzzle prints it.
struct Enumeration {
    static constexpr std::size_t kMostWords = 8;
    static constexpr std::size_t kLongestWord = 64;

    std::vector<std::size_t> lengths;  // letters of each word, each 1 or more
    std::string joiners;               // joiners[i] joins word i and i + 1: ' ' or '-'

    std::size_t wordCount() const noexcept { return lengths.size(); }
    std::size_t letterCount() const noexcept;

    // True when `phrase`, written with its words joined by single blanks or
    // hyphens, has exactly these word lengths and these joiners.
    bool matches(std::string_view phrase) const noexcept;

    // The words, one for each length, joined as the enumeration joins them:
    // {"moon", "starer"} with "4,6" gives "moon starer".
    std::string join(const std::vector<std::string_view>& words) const;

    // As a puzzle prints it, a comma for a blank: "4,6", "3-5", "8".
    std::string text() const;
    // The enumeration a phrase has: "ice cream" gives 3,5.
    static Enumeration of(std::string_view phrase);

    bool operator==(const Enumeration&) const = default;
};

struct EnumerationParse {
    std::optional<Enumeration> enumeration;
    // Empty on success; otherwise one line naming the text and the fault.
    std::string error;

    bool ok() const noexcept { return enumeration.has_value(); }
};

// Reads "4,6", "4-6", "3,2-4" or "8", with optional parentheses around the
// whole and blanks around the numbers. Each number is 1 to kLongestWord; at
// most kMostWords words.
EnumerationParse parseEnumeration(std::string_view text);

}  // namespace lettrix::query
