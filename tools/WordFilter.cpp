/*
 * Sets one bit per list word through slotOf(), which mayContain() also uses.
 */
#include "tools/WordFilter.h"

#include <bit>
#include <functional>

namespace lettrix {
namespace {

constexpr std::size_t kBitsPerWord = 16;

std::size_t bitCountFor(int wordCount) {
    // A power of two makes size - 1 a usable mask: 100 words give 1600, rounded up to 2048.
    return std::bit_ceil(kBitsPerWord * static_cast<std::size_t>(wordCount > 0 ? wordCount : 1));
}

}  // namespace

WordFilter::WordFilter(const WordList& words)
    : bits_(bitCountFor(words.count())), mask_(bits_.size() - 1) {
    for (int i = 1; i <= words.count(); ++i)
        bits_[slotOf(words[i])] = true;
}

std::size_t WordFilter::slotOf(std::string_view key) const noexcept {
    return std::hash<std::string_view>{}(key)&mask_;
}

}  // namespace lettrix
