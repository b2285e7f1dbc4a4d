#include "query/WordOrder.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace lettrix::query {
namespace {

// Sorts by a key computed once per word rather than once per comparison:
// a level lookup is a hash probe, and a sort makes n log n comparisons.
template <typename KeyOf>
void sortByKey(std::vector<std::string_view>& words, KeyOf keyOf) {
    using Key = decltype(keyOf(std::string_view{}));
    std::vector<std::pair<Key, std::string_view>> keyed;
    keyed.reserve(words.size());
    for (const auto word : words)
        keyed.emplace_back(keyOf(word), word);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = keyed[i].second;
}

}  // namespace

std::optional<WordOrder> parseWordOrder(std::string_view name) {
    if (name == "list") return WordOrder::List;
    if (name == "common") return WordOrder::Common;
    if (name == "length") return WordOrder::Length;
    if (name == "alpha") return WordOrder::Alpha;
    if (name == "longest") return WordOrder::Longest;
    if (name == "score") return WordOrder::Score;
    return std::nullopt;
}

void sortWords(std::vector<std::string_view>& words, WordOrder order,
               const std::function<int(std::string_view)>& levelOf,
               const std::function<int(std::string_view)>& scoreOf) {
    switch (order) {
        case WordOrder::List:
            return;
        case WordOrder::Common:
            if (levelOf) sortByKey(words, [&](std::string_view word) { return levelOf(word); });
            return;
        case WordOrder::Length:
            std::stable_sort(
                words.begin(), words.end(),
                [](std::string_view a, std::string_view b) { return a.size() < b.size(); });
            return;
        case WordOrder::Longest:
            std::stable_sort(
                words.begin(), words.end(),
                [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
            return;
        case WordOrder::Score:
            if (scoreOf) sortByKey(words, [&](std::string_view word) { return -scoreOf(word); });
            return;
        case WordOrder::Alpha:
            // string_view compares through char_traits<char>, which orders
            // bytes as unsigned char: byte order, also above 127.
            std::stable_sort(words.begin(), words.end());
            return;
    }
}

}  // namespace lettrix::query
