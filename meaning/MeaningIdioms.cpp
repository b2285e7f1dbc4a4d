#include "meaning/MeaningIdioms.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace lettrix::meaning {
namespace {

// "not X", and "opposite of X" and its like: the words before X.
constexpr std::array<std::string_view, 2> kNegations = {"not", "never"};
constexpr std::array<std::string_view, 4> kOpposites = {"opposite", "reverse", "antonym",
                                                        "contrary"};

// "X part", "part of X": words that name a part of a thing in general.
constexpr std::array<std::string_view, 5> kParts = {"part", "piece", "component", "portion",
                                                    "section"};
constexpr std::array<std::string_view, 3> kArticles = {"a", "an", "the"};

// "capital of X", "city in X": the kinds of place a name answers.
constexpr std::array<std::string_view, 6> kNamedPlaces = {"capital", "city",  "town",
                                                          "port",    "river", "state"};

// "X's home", "home of X": words that name where a creature lives.
constexpr std::array<std::string_view, 6> kHomes = {"home",      "house",      "dwelling",
                                                    "residence", "habitation", "abode"};

// "in a X way": words that name a manner.
constexpr std::array<std::string_view, 3> kManners = {"way", "manner", "fashion"};

// "one who X": words that stand for a person.
constexpr std::array<std::string_view, 4> kPeople = {"one", "person", "someone", "somebody"};

bool isOneOf(std::string_view word, auto const& words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

std::string joined(const MeaningText& text, std::size_t from, std::size_t to) {
    std::string words;
    for (std::size_t i = from; i < to; ++i)
        words.append(words.empty() ? "" : " ").append(text.words[i]);
    return words;
}

}  // namespace

std::optional<std::string> oppositeAskedFor(const MeaningText& text) {
    const std::size_t n = text.words.size();
    if (n < 2) return std::nullopt;
    if (isOneOf(text.words[0], kNegations)) return joined(text, 1, n);
    // "opposite of X", "contrary to X"
    if (n >= 3 && isOneOf(text.words[0], kOpposites) &&
        (text.words[1] == "of" || text.words[1] == "to"))
        return joined(text, 2, n);
    // "X's opposite", "X opposite"
    if (isOneOf(text.words[n - 1], kOpposites)) return joined(text, 0, n - 1);
    return std::nullopt;
}

std::optional<std::string> wholeAskedFor(const MeaningText& text) {
    const std::size_t n = text.words.size();
    if (n < 2) return std::nullopt;
    if (isOneOf(text.words[n - 1], kParts) && !isOneOf(text.words[n - 2], kArticles))
        return joined(text, 0, n - 1);
    if (n >= 3 && isOneOf(text.words[0], kParts) && text.words[1] == "of") {
        const std::size_t from = isOneOf(text.words[2], kArticles) ? 3 : 2;
        if (from < n) return joined(text, from, n);
    }
    return std::nullopt;
}

std::optional<std::string> dwellerAskedFor(const MeaningText& text) {
    const std::size_t n = text.words.size();
    // The text keeps no possessive ("bird's home" reads "bird home").
    if (n == 2 && isOneOf(text.words[1], kHomes) && text.content[0]) return text.words[0];
    if (n >= 3 && isOneOf(text.words[0], kHomes) &&
        (text.words[1] == "of" || text.words[1] == "for")) {
        const std::size_t from = isOneOf(text.words[2], kArticles) ? 3 : 2;
        if (from + 1 == n) return text.words[from];
    }
    return std::nullopt;
}

std::optional<std::string> mannerAskedFor(const MeaningText& text) {
    const std::size_t n = text.words.size();
    if (n != 4 || text.words[0] != "in" || (text.words[1] != "a" && text.words[1] != "an") ||
        !isOneOf(text.words[3], kManners))
        return std::nullopt;
    return text.words[2];
}

std::optional<std::string> agentAskedFor(const MeaningText& text) {
    if (text.words.size() != 3 || !isOneOf(text.words[0], kPeople) || text.words[1] != "who")
        return std::nullopt;
    return text.words[2];
}

std::optional<std::string> lackAskedFor(const MeaningText& text) {
    const std::size_t n = text.words.size();
    if (n == 2 && (text.words[0] == "without" || text.words[0] == "lacking") && text.content[1])
        return text.words[1];
    if (n == 3 && text.words[0] == "devoid" && text.words[1] == "of" && text.content[2])
        return text.words[2];
    return std::nullopt;
}

std::optional<std::string> fullnessAskedFor(const MeaningText& text) {
    if (text.words.size() == 3 && text.words[0] == "full" && text.words[1] == "of" &&
        text.content[2])
        return text.words[2];
    return std::nullopt;
}

bool nameAskedFor(const MeaningText& text) {
    const std::size_t n = text.words.size();
    // The text keeps no possessive ("France's capital" reads "france capital").
    if (n == 2 && text.words[1] == "capital") return true;
    for (std::size_t i = 0; i + 2 < n; ++i)
        if (isOneOf(text.words[i], kNamedPlaces) &&
            (text.words[i + 1] == "of" || text.words[i + 1] == "in"))
            return true;
    return false;
}

bool nameAskedFor(std::string_view text) {
    return nameAskedFor(parseMeaningText(text));
}

}  // namespace lettrix::meaning
