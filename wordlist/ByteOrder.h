#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace lettrix {

// Whether `word` comes before `previous` in ascending byte order (bytes
// compared as unsigned), the order the letter index and the lookup expect.
inline bool outOfOrder(std::string_view previous, std::string_view word) noexcept {
    return word < previous;  // std::char_traits<char> compares as unsigned char
}

// Follows the order of a list word by word, as it is read. The list of a
// whole run is tested this way, so the test must cost far less than
// matching the word does: each word's first eight bytes are read at once,
// where they lie, and kept for the next word, and the first byte in which
// neighbours differ decides. Most neighbours differ within those eight
// bytes; those of a list of inflected words often share eight, and only
// then is the rest compared. Once a list is out of order, no more words are
// compared.
class OrderCheck {
  public:
    // The next word. `readableEnd` is the end of the memory it lies in:
    // eight bytes at a time are read from the word where they lie before it,
    // even past the word's end (those bytes are cleared, never compared).
    void add(std::string_view word, const char* readableEnd) noexcept {
        const std::size_t readable =
            readableEnd ? static_cast<std::size_t>(readableEnd - word.data()) : word.size();
        const std::uint64_t head = headOf(word, readable);
        if (inOrder_) {
            if (const std::uint64_t differ = head ^ previousHead_; differ != 0) {
                // Bytes past a word's end are zero, and a zero byte is the
                // lowest, so a word that ends there comes first, as it should.
                const int at = std::countr_zero(differ) & ~7;
                if (((head >> at) & 0xff) < ((previousHead_ >> at) & 0xff)) inOrder_ = false;
            } else if (word.size() != previous_.size() || word.size() > 8) {
                inOrder_ = !restComesBefore(word, readable);
            }
        }
        previous_ = word;
        previousReadable_ = readable;
        previousHead_ = head;
    }

    bool inOrder() const noexcept { return inOrder_; }
    // The last word added, which the next one is compared with.
    std::string_view previous() const noexcept { return previous_; }
    // For a caller whose text is about to be overwritten: the last word,
    // moved to where it lives on.
    void movePrevious(std::string_view copy) noexcept {
        previous_ = copy;
        previousReadable_ = copy.size();
    }

  private:
    static std::uint64_t load8(const char* bytes) noexcept {
        std::uint64_t value;
        std::memcpy(&value, bytes, 8);
        return value;
    }

    // The first eight bytes of a word as a little-endian number, the bytes
    // past its end cleared: the first byte is the lowest.
    static std::uint64_t headOf(std::string_view word, std::size_t readable) noexcept {
        if constexpr (std::endian::native == std::endian::little) {
            if (readable >= 8) {
                const std::uint64_t bytes = load8(word.data());
                return word.size() >= 8 ? bytes
                                        : bytes & ((std::uint64_t{1} << (8 * word.size())) - 1);
            }
        }
        std::uint64_t head = 0;
        for (std::size_t i = 0; i < 8 && i < word.size(); ++i)
            head |= std::uint64_t{static_cast<unsigned char>(word[i])} << (8 * i);
        return head;
    }

    // Whether `word`, whose first eight bytes (padded) equal the previous
    // word's, comes before it: the rest is compared eight bytes at a time.
    [[gnu::noinline]] bool restComesBefore(std::string_view word,
                                           std::size_t readable) const noexcept {
        const std::size_t shared = std::min(word.size(), previous_.size());
        if constexpr (std::endian::native != std::endian::little) {
            return outOfOrder(previous_, word);
        } else {
            const std::size_t wide = std::min(readable, previousReadable_);
            // The first eight bytes are equal, or all the shorter word has.
            for (std::size_t i = 8; i < shared; i += 8) {
                if (i + 8 > wide)  // too near the end of either's memory
                    return outOfOrder(previous_.substr(i), word.substr(i));
                const std::uint64_t differ = load8(word.data() + i) ^ load8(previous_.data() + i);
                if (differ == 0) continue;
                const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(differ)) / 8;
                if (at >= shared) break;  // past the end of the shorter word
                return static_cast<unsigned char>(word[at]) <
                       static_cast<unsigned char>(previous_[at]);
            }
            return word.size() < previous_.size();
        }
    }

    std::string_view previous_;
    std::size_t previousReadable_ = 0;
    std::uint64_t previousHead_ = 0;
    bool inOrder_ = true;
};

}  // namespace lettrix
