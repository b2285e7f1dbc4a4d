#include "CommonnessLevels.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>

#include "MappedFile.h"

namespace lettrix::lexicon {
namespace {

bool isWord(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// A whole number 0..kUnlistedLevel, digits only.
std::optional<int> parseLevel(std::string_view text) {
    if (text.empty() || text.size() > 3) return std::nullopt;
    int level = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        level = level * 10 + (c - '0');
    }
    if (level > kUnlistedLevel) return std::nullopt;
    return level;
}

std::string describe(const std::filesystem::path& path, const std::string& reason) {
    return "Cannot read the commonness file \"" + path.string() + "\": " + reason;
}

}  // namespace

// Fills a CommonnessLevels line by line. The file is written sorted, so the
// words are appended as they come; only a file out of order is sorted
// afterwards.
class CommonnessBuilder {
  public:
    explicit CommonnessBuilder(std::size_t contentSize) {
        // About 13 bytes a line in the real file; reserving from that avoids
        // regrowing the arrays while staying close to the need.
        levels_.text_.reserve(contentSize);
        levels_.starts_.reserve(contentSize / 8 + 2);
        levels_.levels_.reserve(contentSize / 8 + 1);
        levels_.starts_.push_back(0);
    }

    void addLine(std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos) return;
        const std::string_view word = line.substr(0, tab);
        const auto level = parseLevel(line.substr(tab + 1));
        if (!level || !isWord(word)) return;
        if (!levels_.empty()) {
            const std::string_view last = levels_.word(levels_.size() - 1);
            if (word == last) {
                auto& kept = levels_.levels_.back();
                kept = std::min<std::uint8_t>(kept, static_cast<std::uint8_t>(*level));
                return;
            }
            if (word < last) sorted_ = false;
        }
        levels_.text_.append(word);
        levels_.starts_.push_back(static_cast<std::uint32_t>(levels_.text_.size()));
        levels_.levels_.push_back(static_cast<std::uint8_t>(*level));
    }

    CommonnessLevels finish() && {
        if (!sorted_) sortAndMerge();
        levels_.text_.shrink_to_fit();
        levels_.starts_.shrink_to_fit();
        levels_.levels_.shrink_to_fit();
        if (levels_.empty()) return {};
        return std::move(levels_);
    }

  private:
    void sortAndMerge() {
        const CommonnessLevels unsorted = std::move(levels_);
        std::vector<std::uint32_t> order(unsorted.size());
        std::iota(order.begin(), order.end(), 0u);
        std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            return unsorted.word(a) < unsorted.word(b);
        });
        levels_ = {};
        levels_.starts_.push_back(0);
        sorted_ = true;
        for (const std::uint32_t i : order)
            add(unsorted.word(i), unsorted.levels_[i]);
    }

    void add(std::string_view word, std::uint8_t level) {
        if (!levels_.empty() && levels_.word(levels_.size() - 1) == word) {
            levels_.levels_.back() = std::min(levels_.levels_.back(), level);
            return;
        }
        levels_.text_.append(word);
        levels_.starts_.push_back(static_cast<std::uint32_t>(levels_.text_.size()));
        levels_.levels_.push_back(level);
    }

    CommonnessLevels levels_;
    bool sorted_ = true;
};

int CommonnessLevels::levelOf(std::string_view word) const noexcept {
    std::size_t low = 0;
    std::size_t high = levels_.size();
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        const int order = this->word(mid).compare(word);
        if (order == 0) return levels_[mid];
        if (order < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return kUnlistedLevel;
}

CommonnessLoad parseCommonness(std::string_view content) {
    CommonnessBuilder builder(content.size());
    while (!content.empty()) {
        const auto end = content.find('\n');
        const std::string_view line = content.substr(0, end);
        builder.addLine(line);
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    }
    return {std::move(builder).finish(), {}};
}

CommonnessLoad loadCommonness(const std::filesystem::path& file) {
    CommonnessLoad load;
    MappedFile mapped;
    if (std::string reason = mapped.open(file, kMaxCommonnessFileBytes); !reason.empty()) {
        load.error = describe(file, reason);
        return load;
    }
    const std::string_view bytes = mapped.bytes();
    if (!bytes.empty() && std::memchr(bytes.data(), '\0', bytes.size()) != nullptr) {
        load.error = describe(file, "it is a binary file, not a text file of word levels");
        return load;
    }
    load = parseCommonness(bytes);
    if (load.levels.empty()) load.error = describe(file, "it holds no \"word<TAB>level\" line");
    return load;
}

}  // namespace lettrix::lexicon
