/*
 * Ranks words by closeness to a meaning and returns their positions in the given list, not the
 * words themselves.
 */
#include "meaning/MeaningOrder.h"

#include <algorithm>
#include <tuple>

#include "meaning/PhraseRelatedness.h"
#include "text/Letter.h"

namespace lettrix::meaning {

std::string relatedKey(std::string_view word) {
    std::string key(word);
    for (char& c : key)
        c = text::lowerCased(c);
    return key;
}

std::vector<std::size_t> orderByMeaning(const std::vector<std::string_view>& words,
                                        const RelatedWords& related,
                                        const std::function<int(std::string_view)>& levelOf) {
    struct Ranked {
        double score;
        int level;
        std::size_t position;
    };
    std::vector<Ranked> ranked;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto found = relatednessOf(words[i], related);
        if (!found) continue;
        ranked.push_back({found->score, levelOf(words[i]), i});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        // Only the scores are swapped between the sides, so they fall while level and position
        // rise: 0.9 at level 3 comes before 0.5 at level 1. Positions are unique, so no two
        // entries tie and std::sort, though not stable, keeps the given order.
        return std::tie(b.score, a.level, a.position) < std::tie(a.score, b.level, b.position);
    });
    std::vector<std::size_t> order;
    order.reserve(ranked.size());
    for (const Ranked& r : ranked)
        order.push_back(r.position);
    return order;
}

}  // namespace lettrix::meaning
