#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix::lexicon {

// The level of a word the commonness file lacks: rarer than any listed word.
inline constexpr int kUnlistedLevel = 100;

// Largest commonness file we agree to read. The real one is about 3.4 MB;
// the limit refuses an accidental huge file and keeps every offset in 32 bits.
inline constexpr std::uintmax_t kMaxCommonnessFileBytes = 64u * 1024u * 1024u;

// Word -> SCOWL size level: 10 for the most common words ... 80. The words
// are kept in one buffer, sorted in byte order, and found by binary search.
class CommonnessLevels {
  public:
    CommonnessLevels() = default;  // empty: every word is kUnlistedLevel

    int levelOf(std::string_view word) const noexcept;
    bool empty() const noexcept { return levels_.empty(); }
    std::size_t size() const noexcept { return levels_.size(); }

  private:
    friend class CommonnessBuilder;

    std::string_view word(std::size_t i) const noexcept {
        return std::string_view(text_).substr(starts_[i], starts_[i + 1] - starts_[i]);
    }

    std::string text_;                   // every word, back to back
    std::vector<std::uint32_t> starts_;  // word i is text_[starts_[i], starts_[i + 1])
    std::vector<std::uint8_t> levels_;
};

struct CommonnessLoad {
    CommonnessLevels levels;
    // Empty when the file was read; otherwise names the path and the reason.
    std::string error;

    bool ok() const noexcept { return error.empty(); }
};

// Reads "word<TAB>level" lines (LF or CR LF). A line that is not a lower-case
// a-z word, a tab and a whole number 0..100 is skipped; a word listed twice
// keeps its smaller level. Never fails.
CommonnessLoad parseCommonness(std::string_view content);

// Reads the commonness file. Never throws: a missing, unreadable, oversized
// or binary file or a directory comes back as an error naming the path.
CommonnessLoad loadCommonness(const std::filesystem::path& file);

}  // namespace lettrix::lexicon
