#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace lettrix {

// Whether `word` comes before `previous` in ascending byte order (bytes
// compared as unsigned), the order the letter index and the lookup expect.
inline bool outOfOrder(std::string_view previous, std::string_view word) noexcept {
    return word < previous;  // std::char_traits<char> compares as unsigned char
}

// Follows the order of a list word by word, as it is read. Every word is
// tested against the one before it; most pairs are told apart by their first
// eight bytes, read at once as one big-endian number, and only a pair that
// shares them is compared in full. The list of a whole run is tested this
// way, so the test must cost far less than matching the word does.
class OrderCheck {
  public:
    // The next word. `readableEnd` is the end of the memory it lies in: eight
    // bytes from the word's start are read at once where they lie before it.
    void add(std::string_view word, const char* readableEnd) noexcept {
        const std::uint64_t prefix = prefixOf(word, readableEnd);
        if (prefix < previousPrefix_ ||
            (prefix == previousPrefix_ && sameStartOutOfOrder(word, readableEnd)))
            inOrder_ = false;
        previousPrefix_ = prefix;
        previous_ = word;
        previousEnd_ = readableEnd;
    }

    bool inOrder() const noexcept { return inOrder_; }
    // The last word added, which the next one is compared with.
    std::string_view previous() const noexcept { return previous_; }
    // For a caller whose text is about to be overwritten: the last word,
    // moved to where it lives on.
    void movePrevious(std::string_view copy) noexcept {
        previous_ = copy;
        previousEnd_ = nullptr;
    }

  private:
    // For a word whose first eight bytes equal the previous word's: the
    // rest, eight bytes at a time. Neighbours in a list of inflected words
    // often share eight bytes, seldom sixteen.
    [[gnu::noinline]] bool sameStartOutOfOrder(std::string_view word,
                                               const char* readableEnd) const noexcept {
        std::string_view previous = previous_;
        while (word.size() > 8 && previous.size() > 8) {
            word.remove_prefix(8);
            previous.remove_prefix(8);
            const std::uint64_t mine = prefixOf(word, readableEnd);
            const std::uint64_t theirs = prefixOf(previous, previousEnd_);
            if (mine != theirs) return mine < theirs;
        }
        return outOfOrder(previous, word);
    }

    // The first eight bytes, big-endian, padded with zero bytes.
    static std::uint64_t prefixOf(std::string_view word, const char* readableEnd) noexcept {
        std::uint64_t prefix = 0;
        if (word.size() >= 8 || (readableEnd && readableEnd - word.data() >= 8)) {
            std::memcpy(&prefix, word.data(), 8);
            prefix = __builtin_bswap64(prefix);
            if (word.size() < 8)
                prefix &= word.empty() ? 0 : ~std::uint64_t{0} << (8 * (8 - word.size()));
            return prefix;
        }
        for (std::size_t i = 0; i < 8; ++i)
            prefix = prefix << 8 | (i < word.size() ? static_cast<unsigned char>(word[i]) : 0u);
        return prefix;
    }

    std::string_view previous_;
    const char* previousEnd_ = nullptr;
    std::uint64_t previousPrefix_ = 0;
    bool inOrder_ = true;
};

}  // namespace lettrix
