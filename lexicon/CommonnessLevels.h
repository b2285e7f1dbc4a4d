#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/LargePages.h"

namespace lettrix::lexicon {

// The level of a word the commonness file lacks: rarer than any listed word.
inline constexpr int kUnlistedLevel = 100;

// Largest commonness file we agree to read. The real one is about 3.4 MB;
// the limit refuses an accidental huge file and keeps every offset in 32 bits.
inline constexpr std::uintmax_t kMaxCommonnessFileBytes = 64u * 1024u * 1024u;

// Word -> SCOWL size level: 10 for the most common words ... 95. The file's
// bytes are kept as they are (read once into memory) and a sorted table of
// where each word stands in them is searched by binary search; copies share
// the bytes.
class CommonnessLevels {
  public:
    CommonnessLevels() = default;  // empty: every word is kUnlistedLevel

    int levelOf(std::string_view word) const noexcept;
    bool empty() const noexcept { return entries_.empty(); }
    std::size_t size() const noexcept { return entries_.size(); }

  private:
    friend class CommonnessBuilder;

    struct Entry {
        std::uint32_t start;  // of the word in text_
        std::uint8_t length;
        std::uint8_t level;
        // The word's third and fourth letters (0 where it has none). Words
        // of one bucket share the first two, so most steps of a search are
        // decided by this number alone, without reading the word's text.
        std::uint16_t middle;
    };
    static std::uint16_t middleOf(std::string_view word) noexcept {
        const auto letter = [word](std::size_t i) -> unsigned {
            return i < word.size() ? static_cast<unsigned char>(word[i]) : 0u;
        };
        return static_cast<std::uint16_t>(letter(2) << 8 | letter(3));
    }
    std::string_view word(const Entry& entry) const noexcept {
        return text_.substr(entry.start, entry.length);
    }

    // Words are grouped by their first two letters (a one-letter word
    // counts as its letter and nothing): bucket b's entries are
    // entries_[bucketStarts_[b], bucketStarts_[b + 1]). A lookup searches
    // one bucket, a few hundred words instead of all of them.
    static constexpr std::size_t kBuckets = 26 * 27;
    static std::size_t bucketOf(std::string_view word) noexcept {
        const std::size_t second = word.size() > 1 ? std::size_t(word[1] - 'a') + 1 : 0;
        return std::size_t(word[0] - 'a') * 27 + second;
    }

    std::shared_ptr<const void> owner_;  // keeps text_'s bytes alive
    std::string_view text_;
    std::vector<Entry, LargePageAllocator<Entry>>
        entries_;                              // in byte order of their words, each word once
    std::vector<std::uint32_t> bucketStarts_;  // kBuckets + 1 of them, or none when empty
};

struct CommonnessLoad {
    CommonnessLevels levels;
    // Empty when the file was read; otherwise names the path and the reason.
    std::string error;
    // Empty unless the file was read but some of its lines are damaged:
    // then names the path and how many lines were passed over.
    std::string warning;

    bool ok() const noexcept { return error.empty(); }
};

// Reads "word<TAB>level" lines (LF or CR LF). A line that is not a lower-case
// a-z word of at most 255 letters, a tab and one of SCOWL's sizes (10 20 35
// 40 50 55 60 70 80 95) is skipped; a word listed twice keeps its smaller
// level. Never fails.
CommonnessLoad parseCommonness(std::string_view content);

// The levels of some lines of a commonness file already read, whose bytes
// `owner` keeps: as parseCommonness, without a copy.
CommonnessLoad parseCommonnessLines(std::shared_ptr<const void> owner, std::string_view lines);

// Reads the commonness file. Never throws: a missing, unreadable, oversized
// or binary file or a directory comes back as an error naming the path.
CommonnessLoad loadCommonness(const std::filesystem::path& file);

// The bytes of a commonness file, read whole into large pages where the
// system has them, for the levels or a search to keep. They keep a copy, not
// a mapping: a program may hold them for hours, and reading a mapping whose
// file was cut short meanwhile would kill it. Null, with `reason` set, when
// the file cannot be read.
using CommonnessBytes = std::vector<char, LargePageAllocator<char>>;
std::shared_ptr<CommonnessBytes> readCommonnessFile(const std::filesystem::path& file,
                                                    std::string& reason);

}  // namespace lettrix::lexicon
