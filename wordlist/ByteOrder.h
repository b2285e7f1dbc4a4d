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
// matching the word does. Each word's first sixteen bytes, the bytes past
// its end cleared, are read where they lie as two 64-bit numbers, most
// significant byte first, and kept for the next word: one comparison of
// numbers then orders almost every pair of neighbours. Only neighbours that
// share those sixteen bytes are compared in full. No branch depends on how
// far neighbours agree, which follows no pattern a processor could predict:
// a test that branched there cost more than the rest of a scan.
class OrderCheck {
  public:
    // The next word. `readableEnd` is the end of the memory it lies in:
    // sixteen bytes are read from the word's start where they lie before it,
    // even past the word's end (those bytes are cleared, never compared).
    void add(std::string_view word, const char* readableEnd) noexcept {
        const std::size_t readable =
            readableEnd ? static_cast<std::size_t>(readableEnd - word.data()) : word.size();
        const Key key = keyOf(word, readable);
        // A zero byte is the lowest, so a word that ends where its
        // neighbour goes on comes first, as it should. A word with zero
        // bytes of its own may tie with another: those are compared in full.
        if (key == previousKey_) [[unlikely]] {
            if (outOfOrder(previous_, word)) inOrder_ = false;
        } else {
            inOrder_ &= !(key < previousKey_);
        }
        previous_ = word;
        previousKey_ = key;
    }

    bool inOrder() const noexcept { return inOrder_; }
    // The last word added, which the next one is compared with.
    std::string_view previous() const noexcept { return previous_; }
    // For a caller whose text is about to be overwritten: the last word,
    // moved to where it lives on.
    void movePrevious(std::string_view copy) noexcept { previous_ = copy; }

  private:
    // The sixteen bytes as two numbers, not one 128-bit number: the
    // compilers build a 128-bit value from its halves in memory and read it
    // back whole, a load that waits for both stores to land.
    struct Key {
        std::uint64_t high;
        std::uint64_t low;
        // Without branches, as the order test as a whole.
        bool operator==(const Key& other) const noexcept {
            return ((high ^ other.high) | (low ^ other.low)) == 0;
        }
        bool operator<(const Key& other) const noexcept {
            return (high < other.high) | ((high == other.high) & (low < other.low));
        }
    };

    // Bytes `from`..`from` + 7 of a word, most significant first, those
    // past its end cleared; all eight of them may be read. The mask comes
    // from a table: a branch on the word's length, which is long or short
    // at random, would be mispredicted for every other word.
    static std::uint64_t eightAt(std::string_view word, std::size_t from) noexcept {
        static constexpr std::uint64_t kKept[9] = {
            0,
            0xff00000000000000,
            0xffff000000000000,
            0xffffff0000000000,
            0xffffffff00000000,
            0xffffffffff000000,
            0xffffffffffff0000,
            0xffffffffffffff00,
            0xffffffffffffffff,
        };
        std::uint64_t bytes;
        std::memcpy(&bytes, word.data() + from, 8);
        if constexpr (std::endian::native == std::endian::little) bytes = __builtin_bswap64(bytes);
        const std::size_t rest = word.size() > from ? word.size() - from : 0;
        return bytes & kKept[rest < 8 ? rest : 8];
    }

    static Key keyOf(std::string_view word, std::size_t readable) noexcept {
        if (readable >= 16) [[likely]]
            return {eightAt(word, 0), eightAt(word, 8)};
        // Near the end of its memory: byte by byte.
        Key key{0, 0};
        for (std::size_t i = 0; i < 16; ++i) {
            std::uint64_t& half = i < 8 ? key.high : key.low;
            half = half << 8 | (i < word.size() ? static_cast<unsigned char>(word[i]) : 0u);
        }
        return key;
    }

    std::string_view previous_;
    Key previousKey_{0, 0};
    bool inOrder_ = true;
};

}  // namespace lettrix
