/*
 * Tells whether a word is in the list, by one of two paths chosen at construction. A list out of
 * order gets a sorted table of views; an ordered one gets eight-byte prefixes and a stretch of
 * positions per letter, which contains() halves. Both paths still refer to the WordList, so it
 * must outlive the lookup and stay unchanged.
 */
#include "wordlist/WordLookup.h"

#include <algorithm>

namespace lettrix {
namespace {

// The first eight bytes, big-endian, padded with zero bytes: comparing two
// such numbers orders the words as a byte-wise comparison would, except
// that equal numbers leave the order open.
std::uint64_t prefixOf(std::string_view word) noexcept {
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        // "ab" becomes 0x6162000000000000, below "abc" at 0x6162630000000000. The unsigned cast
        // keeps a byte above 127 from sign-extending over the bytes already gathered.
        const std::uint64_t byte = i < word.size() ? static_cast<unsigned char>(word[i]) : 0;
        prefix = (prefix << 8) | byte;
    }
    return prefix;
}

}  // namespace

WordLookup::WordLookup(const WordList& words, const LetterIndex& index) : words_(words) {
    if (exact_) {
        sorted_.reserve(static_cast<std::size_t>(words.count()));
        for (int i = 1; i <= words.count(); ++i)
            sorted_.push_back(words[i]);
        std::sort(sorted_.begin(), sorted_.end());
        return;
    }
    // One slot more than there are words, so that a position indexes the table directly.
    prefixes_.resize(static_cast<std::size_t>(words.count()) + 1);
    for (int i = 1; i <= words.count(); ++i)
        prefixes_[i] = prefixOf(words[i]);
    buildStretches(index);
}

void WordLookup::buildStretches(const LetterIndex& index) {
    const int count = words_.count();
    // Entries 1..recorded are the index's unbroken run of recorded letters.
    int recorded = 0;
    while (recorded < 26 && index[recorded + 1] > 0 && index[recorded + 1] <= count)
        ++recorded;
    for (int letter = 1; letter <= 26; ++letter) {
        Stretch& stretch = stretches_[letter - 1];
        // With a, b and c recorded at 1, 5 and 9 in a list of 12 words, a gets 1..5, b 5..9, and c
        // and every later letter 9..12. With nothing recorded, each letter gets the whole list.
        const int from = std::min(letter, recorded);
        stretch.lo = from > 0 ? index[from] : 1;
        stretch.hi = letter < recorded ? index[letter + 1] : count;
    }
}

bool WordLookup::keyAtMost(std::string_view key, std::uint64_t keyPrefix,
                           int position) const noexcept {
    const std::uint64_t wordPrefix = prefixes_[position];
    // "computer" and "computers" share their first eight bytes, so only the full comparison below
    // can order them.
    if (keyPrefix != wordPrefix) return keyPrefix < wordPrefix;
    return key <= words_[position];
}

bool WordLookup::contains(std::string_view key) const noexcept {
    if (key.empty() || key.front() < 'a' || key.front() > 'z') return false;
    if (exact_) return std::binary_search(sorted_.begin(), sorted_.end(), key);
    const int count = words_.count();
    const Stretch stretch = stretches_[LetterIndex::entryOf(key.front()) - 1];
    int lo = stretch.lo;
    int hi = stretch.hi;

    const std::uint64_t keyPrefix = prefixOf(key);
    while (hi - lo > 4) {
        // The ends are more than four apart, so mid lies strictly between them and either branch
        // shrinks the stretch.
        const int mid = lo + (hi - lo) / 2;
        if (keyAtMost(key, keyPrefix, mid)) {
            hi = mid;
        } else {
            lo = mid;
        }
    }

    // With lo 5 and hi 9 in a list of 20 words, positions 3 to 11 are compared.
    const int first = lo > 4 ? lo - 2 : 1;
    const int last = hi < count - 4 ? hi + 2 : count;
    for (int i = first; i <= last; ++i) {
        if (prefixes_[i] == keyPrefix && words_[i] == key) return true;
    }
    return false;
}

}  // namespace lettrix
