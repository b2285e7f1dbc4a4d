#include "WordLookup.h"

namespace lettrix {
namespace {

// The first eight bytes, big-endian, padded with zero bytes: comparing two
// such numbers orders the words as a byte-wise comparison would, except
// that equal numbers leave the order open.
std::uint64_t prefixOf(std::string_view word) noexcept {
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const std::uint64_t byte = i < word.size() ? static_cast<unsigned char>(word[i]) : 0;
        prefix = (prefix << 8) | byte;
    }
    return prefix;
}

}  // namespace

WordLookup::WordLookup(const WordList& words, const LetterIndex& index)
    : words_(words), index_(index) {
    prefixes_.resize(static_cast<std::size_t>(words.count()) + 1);
    for (int i = 1; i <= words.count(); ++i)
        prefixes_[i] = prefixOf(words[i]);
}

bool WordLookup::keyAtMost(std::string_view key, std::uint64_t keyPrefix,
                           int position) const noexcept {
    const std::uint64_t wordPrefix = prefixes_[position];
    if (keyPrefix != wordPrefix) return keyPrefix < wordPrefix;
    return key <= words_[position];
}

bool WordLookup::contains(std::string_view key) const noexcept {
    if (key.empty() || key.front() < 'a' || key.front() > 'z') return false;
    const int count = words_.count();
    const int letter = LetterIndex::entryOf(key.front());
    int lo = index_[letter];
    int hi = key.front() < 'z' ? index_[letter + 1] : count;

    const std::uint64_t keyPrefix = prefixOf(key);
    while (hi - lo > 4) {
        const int mid = lo + (hi - lo) / 2;
        if (keyAtMost(key, keyPrefix, mid)) {
            hi = mid;
        } else {
            lo = mid;
        }
    }

    const int first = lo > 4 ? lo - 2 : 1;
    const int last = hi < count - 4 ? hi + 2 : count;
    for (int i = first; i <= last; ++i) {
        if (prefixes_[i] == keyPrefix && words_[i] == key) return true;
    }
    return false;
}

}  // namespace lettrix
