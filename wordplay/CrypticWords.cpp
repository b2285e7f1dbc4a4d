/*
 * Answers membership, prefix and anagram questions over a fixed word list. The constructor sorts
 * the words, drops duplicates and empty ones, then indexes positions by sorted letters. The
 * searches depend on that order and the index on those positions, so sorted_ must not change
 * afterwards.
 */
#include "wordplay/CrypticWords.h"

#include <algorithm>

namespace lettrix::wordplay {

std::string sortedLetters(std::string_view letters) {
    std::string key(letters);
    std::sort(key.begin(), key.end());
    return key;
}

CrypticWords::CrypticWords(std::vector<std::string> words) : sorted_(std::move(words)) {
    std::sort(sorted_.begin(), sorted_.end());
    sorted_.erase(std::unique(sorted_.begin(), sorted_.end()), sorted_.end());
    std::erase_if(sorted_, [](const std::string& w) { return w.empty(); });
    // Starting at npos lets the first word's size win the min; with no words both bounds are 0.
    shortest_ = sorted_.empty() ? 0 : std::string::npos;
    for (std::size_t i = 0; i < sorted_.size(); ++i) {
        byLetters_[sortedLetters(sorted_[i])].push_back(i);
        shortest_ = std::min(shortest_, sorted_[i].size());
        longest_ = std::max(longest_, sorted_[i].size());
    }
}

bool CrypticWords::contains(std::string_view letters) const {
    return std::binary_search(sorted_.begin(), sorted_.end(), letters);
}

bool CrypticWords::hasPrefix(std::string_view letters) const {
    // Words sharing a prefix stand together from this point: among sale, sea and seal, "se" lands
    // on sea.
    const auto at = std::lower_bound(sorted_.begin(), sorted_.end(), letters);
    return at != sorted_.end() && std::string_view(*at).starts_with(letters);
}

// The views point into sorted_ and last no longer than it does. With sale and seal listed, "ales"
// has the key aels and finds both.
std::vector<std::string_view> CrypticWords::anagramsOf(std::string_view letters) const {
    std::vector<std::string_view> found;
    if (!fitsLength(letters.size())) return found;
    const auto at = byLetters_.find(sortedLetters(letters));
    if (at == byLetters_.end()) return found;
    for (const std::size_t i : at->second)
        found.push_back(sorted_[i]);
    return found;
}

}  // namespace lettrix::wordplay
