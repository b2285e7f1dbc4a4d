#pragma once

// The pattern language and the letter-tile rules written out as plainly as
// they are described: a pattern read into elements and matched by a table of
// prefixes (no length bounds, no segments, no bit tricks), and tiles taken
// one by one from a list. Test-only: the oracles that the fast query
// matchers are compared with on random input.

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix::testing {

class PlainPattern {
  public:
    // Nothing when the text is malformed: a [ never closed, an empty set, or
    // a range whose end comes before its start; or more than four stars with
    // letter variables.
    static std::optional<PlainPattern> read(std::string_view text) {
        PlainPattern pattern;
        for (std::size_t i = 0; i < text.size(); ++i) {
            Element e;
            const char c = text[i];
            if (c == '*') {
                e.star = true;
            } else if (c == '?' || c == '.') {
                e.accepts.fill(true);
            } else if (c == '@' || c == '#') {
                for (int b = 0; b < 256; ++b) {
                    const char lower = static_cast<char>(std::tolower(b));
                    const bool vowel =
                        std::string_view("aeiou").find(lower) != std::string_view::npos;
                    e.accepts[b] = lower >= 'a' && lower <= 'z' && (c == '@') == vowel;
                }
            } else if (c == '[') {
                const std::size_t close = setEnd(text, i);
                if (close == std::string_view::npos) return std::nullopt;
                if (!readSet(text.substr(i + 1, close - i - 1), e)) return std::nullopt;
                i = close;
            } else if (c >= '1' && c <= '9') {
                e.variable = c - '0';
            } else {
                acceptEitherCase(e, static_cast<unsigned char>(c));
                if (std::isalpha(static_cast<unsigned char>(c)))
                    pattern.literals_ +=
                        static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            pattern.elements_.push_back(e);
        }
        int stars = 0;
        for (const Element& e : pattern.elements_) {
            stars += e.star;
            pattern.variables_ |= e.variable != 0;
        }
        if (pattern.variables_ && stars > 4) return std::nullopt;
        return pattern;
    }

    bool matches(std::string_view word) const {
        if (variables_) {
            std::array<char, 10> bound{};
            return binds(0, word, bound);
        }
        // fits[i][j]: elements i.. match word[j..].
        const std::size_t m = elements_.size(), n = word.size();
        std::vector<std::vector<bool>> fits(m + 1, std::vector<bool>(n + 1, false));
        fits[m][n] = true;
        for (std::size_t i = m; i-- > 0;)
            for (std::size_t j = n + 1; j-- > 0;) {
                const Element& e = elements_[i];
                if (e.star)
                    fits[i][j] = fits[i + 1][j] || (j < n && fits[i][j + 1]);
                else
                    fits[i][j] = j < n && e.accepts[static_cast<unsigned char>(word[j])] &&
                                 fits[i + 1][j + 1];
            }
        return fits[0][0];
    }

  private:
    struct Element {
        bool star = false;
        int variable = 0;  // 1-9 for a letter variable
        std::array<bool, 256> accepts{};
    };

    // Elements i.. match the word's rest, each variable standing for one
    // letter not written out in the pattern and not any other variable's.
    bool binds(std::size_t i, std::string_view rest, std::array<char, 10>& bound) const {
        if (i == elements_.size()) return rest.empty();
        const Element& e = elements_[i];
        if (e.star) {
            for (std::size_t skip = 0; skip <= rest.size(); ++skip)
                if (binds(i + 1, rest.substr(skip), bound)) return true;
            return false;
        }
        if (rest.empty()) return false;
        const auto b = static_cast<unsigned char>(rest[0]);
        if (e.variable == 0) return e.accepts[b] && binds(i + 1, rest.substr(1), bound);
        if (b >= 128 || !std::isalpha(b)) return false;
        const char letter = static_cast<char>(std::tolower(b));
        if (literals_.find(letter) != std::string::npos) return false;
        char& mine = bound[static_cast<std::size_t>(e.variable)];
        if (mine != 0) return mine == letter && binds(i + 1, rest.substr(1), bound);
        for (const char other : bound)
            if (other == letter) return false;
        mine = letter;
        const bool fits = binds(i + 1, rest.substr(1), bound);
        mine = 0;
        return fits;
    }

    // The ']' that closes the set opened at `open`: the first one after the
    // optional ^ or !, or npos.
    static std::size_t setEnd(std::string_view text, std::size_t open) {
        std::size_t from = open + 1;
        if (from < text.size() && (text[from] == '^' || text[from] == '!')) ++from;
        return text.find(']', from);
    }

    static bool readSet(std::string_view inside, Element& e) {
        const bool negated = !inside.empty() && (inside[0] == '^' || inside[0] == '!');
        if (negated) inside.remove_prefix(1);
        if (inside.empty()) return false;
        for (std::size_t k = 0; k < inside.size(); ++k) {
            if (k + 2 < inside.size() && inside[k + 1] == '-') {
                const int from = std::tolower(static_cast<unsigned char>(inside[k]));
                const int to = std::tolower(static_cast<unsigned char>(inside[k + 2]));
                if (to < from) return false;
                for (int b = from; b <= to; ++b)
                    acceptEitherCase(e, static_cast<unsigned char>(b));
                k += 2;
            } else {
                acceptEitherCase(e, static_cast<unsigned char>(inside[k]));
            }
        }
        if (negated)
            for (bool& a : e.accepts)
                a = !a;
        return true;
    }

    static void acceptEitherCase(Element& e, unsigned char c) {
        e.accepts[c] = true;
        if (std::isalpha(c) && c < 128) {
            e.accepts[static_cast<unsigned char>(std::tolower(c))] = true;
            e.accepts[static_cast<unsigned char>(std::toupper(c))] = true;
        }
    }

    std::vector<Element> elements_;
    std::string literals_;  // the letters written out, lower case
    bool variables_ = false;
};

// Letter tiles as a list (an anagram's blanks and punctuation dropped): each
// letter of the word takes a tile of its letter
// (in either case) if one is left, otherwise a blank if one is left. An
// apostrophe, a hyphen or a blank in the word is dropped first; a word with
// any other character that is not a letter a-z matches no rule.
enum class PlainRule { Anagram, Rack, With, Without, Only, Most };

inline bool plainTiles(PlainRule rule, std::string_view letters, std::string_view word) {
    std::string tiles;
    std::size_t blanks = 0;
    for (const char c : letters) {
        // An anagram's letters may be written as a phrase.
        if (rule == PlainRule::Anagram && c != '?' &&
            (c == ' ' || std::ispunct(static_cast<unsigned char>(c))))
            continue;
        if (c == '?')
            ++blanks;
        else
            tiles += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string spelled;
    for (const char c : word) {
        if (c == '\'' || c == '-' || c == ' ') continue;
        const auto b = static_cast<unsigned char>(c);
        if (b >= 128 || !std::isalpha(b)) return false;
        spelled += static_cast<char>(std::tolower(b));
    }
    switch (rule) {
        case PlainRule::Without:
            for (const char c : spelled)
                if (tiles.find(c) != std::string::npos) return false;
            return true;
        case PlainRule::Only:
            for (const char c : spelled)
                if (tiles.find(c) == std::string::npos) return false;
            return true;
        case PlainRule::Most:
            for (const char c : spelled) {
                const auto given = std::count(tiles.begin(), tiles.end(), c);
                if (given > 0 && std::count(spelled.begin(), spelled.end(), c) > given)
                    return false;
            }
            return true;
        case PlainRule::With:
            for (const char c : spelled)
                if (const auto at = tiles.find(c); at != std::string::npos) tiles.erase(at, 1);
            return tiles.empty();
        case PlainRule::Anagram:
        case PlainRule::Rack:
            if (rule == PlainRule::Anagram && spelled.size() != tiles.size() + blanks) return false;
            if (rule == PlainRule::Rack && spelled.empty()) return false;
            for (const char c : spelled) {
                if (const auto at = tiles.find(c); at != std::string::npos)
                    tiles.erase(at, 1);
                else if (blanks > 0)
                    --blanks;
                else
                    return false;
            }
            return true;
    }
    return false;
}

}  // namespace lettrix::testing
