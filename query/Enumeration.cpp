/*
 * Turns a typed enumeration such as "(3,5)" into word lengths and joiners, and tests, prints and
 * builds phrases against that shape. Parsing strips blanks and one pair of parentheses, then reads
 * numbers and separators in turn, and the first fault ends it with a message quoting the whole
 * text. A comma is stored as a blank, so matching can compare joiners with the phrase's own
 * characters; printing turns it back into a comma.
 */
#include "query/Enumeration.h"

#include <charconv>
#include <numeric>

#include "query/Quoted.h"

namespace lettrix::query {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The text inside one pair of enclosing parentheses, or the text itself.
std::optional<std::string_view> withoutParentheses(std::string_view text) {
    const bool opens = !text.empty() && text.front() == '(';
    const bool closes = !text.empty() && text.back() == ')';
    if (opens != closes || (opens && text.size() < 2)) return std::nullopt;
    return opens ? trimmed(text.substr(1, text.size() - 2)) : text;
}

EnumerationParse failure(std::string_view text, const char* why) {
    return {std::nullopt, "enumeration " + quoted(text) + ": " + why};
}

}  // namespace

std::size_t Enumeration::letterCount() const noexcept {
    return std::accumulate(lengths.begin(), lengths.end(), std::size_t{0});
}

// Walks the phrase by offsets: for 3,5 and "ice cream" the first word ends at 3, where the blank
// must stand, and the second runs from 4 to 9, the phrase's size.
bool Enumeration::matches(std::string_view phrase) const noexcept {
    std::size_t start = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const std::size_t end = start + lengths[i];
        if (end > phrase.size()) return false;
        // A separator within the stretch means the phrase's word is shorter than the length asked.
        for (std::size_t k = start; k < end; ++k)
            if (phrase[k] == ' ' || phrase[k] == '-') return false;
        if (i + 1 == lengths.size()) return end == phrase.size();
        if (end == phrase.size() || phrase[end] != joiners[i]) return false;
        start = end + 1;
    }
    // Reached only when there are no lengths: such an enumeration matches nothing.
    return false;
}

std::string Enumeration::text() const {
    std::string out;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        if (i > 0) out += joiners[i - 1] == '-' ? '-' : ',';
        out += std::to_string(lengths[i]);
    }
    return out;
}

// Counts bytes between separators; two separators in a row, or one at either end, give a word of
// length 0.
Enumeration Enumeration::of(std::string_view phrase) {
    Enumeration shape;
    std::size_t length = 0;
    for (const char c : phrase) {
        if (c != ' ' && c != '-') {
            ++length;
            continue;
        }
        shape.lengths.push_back(length);
        shape.joiners += c;
        length = 0;
    }
    shape.lengths.push_back(length);
    return shape;
}

std::string Enumeration::join(const std::vector<std::string_view>& words) const {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Words beyond the joiners are joined by blanks.
        if (i > 0) out += i - 1 < joiners.size() ? joiners[i - 1] : ' ';
        out += words[i];
    }
    return out;
}

EnumerationParse parseEnumeration(std::string_view text) {
    const auto inside = withoutParentheses(trimmed(text));
    if (!inside) return failure(text, "unbalanced parentheses");
    Enumeration result;
    std::string_view rest = *inside;
    while (true) {
        // from_chars skips no leading blanks, so they go first. Nothing left, as after "4,", or a
        // second hyphen, as in "4--6", fails as a missing number.
        rest = trimmed(rest);
        std::size_t length = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), length);
        if (error == std::errc::result_out_of_range) return failure(text, "a word is too long");
        if (error != std::errc{}) return failure(text, "expected word lengths such as 4,6 or 4-6");
        if (length == 0) return failure(text, "a word needs at least one letter");
        if (length > Enumeration::kLongestWord) return failure(text, "a word is too long");
        // Tested before the push, so an eighth word is taken and a ninth refused.
        if (result.lengths.size() == Enumeration::kMostWords)
            return failure(text, "too many words");
        result.lengths.push_back(length);
        rest = trimmed(rest.substr(static_cast<std::size_t>(end - rest.data())));
        if (rest.empty()) break;
        if (rest.front() != ',' && rest.front() != '-')
            return failure(text, "words are separated by , or -");
        result.joiners += rest.front() == ',' ? ' ' : '-';
        rest.remove_prefix(1);
    }
    return {std::move(result), {}};
}

}  // namespace lettrix::query
