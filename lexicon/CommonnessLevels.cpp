#include "CommonnessLevels.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "MappedFile.h"

namespace lettrix::lexicon {
namespace {

constexpr std::size_t kMaxWordLength = 255;

std::string describe(const std::filesystem::path& path, const std::string& reason) {
    return "Cannot read the commonness file \"" + path.string() + "\": " + reason;
}

bool isLetter(char c) noexcept {
    return static_cast<unsigned char>(c - 'a') < 26;
}

// Byte order of two words, without a library call: the words are short and
// mostly share a prefix with their neighbour, so a plain loop is cheapest.
int compareWords(std::string_view a, std::string_view b) noexcept {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (a[i] != b[i])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

}  // namespace

// Builds the table of a CommonnessLevels over bytes it already holds. The
// file is written sorted, so the entries come in order; only a file out of
// order is sorted afterwards.
class CommonnessBuilder {
  public:
    using Entry = CommonnessLevels::Entry;

    struct Result {
        CommonnessLevels levels;
        bool binary = false;  // a NUL byte was seen
    };

    static Result build(std::shared_ptr<const void> owner, std::string_view text) {
        Result result;
        CommonnessLevels& levels = result.levels;
        levels.owner_ = std::move(owner);
        levels.text_ = text;
        // The real file has about 13 bytes a line; pages of the reserve that
        // are never written are never given memory.
        levels.entries_.reserve(text.size() / 8 + 1);
        bool sorted = true;
        std::size_t at = 0;
        while (at < text.size()) {
            const auto entry = readLine(text, at, result.binary);
            if (!entry) continue;
            if (!levels.entries_.empty()) {
                Entry& last = levels.entries_.back();
                const int order = compareWords(levels.word(*entry), levels.word(last));
                if (order == 0) {
                    last.level = std::min(last.level, entry->level);
                    continue;
                }
                sorted = sorted && order > 0;
            }
            levels.entries_.push_back(*entry);
        }
        if (levels.entries_.empty()) {
            levels = {};
            return result;
        }
        if (!sorted) sortAndMerge(levels);
        fillBuckets(levels);
        return result;
    }

  private:
    // Reads the line that starts at `at` and moves `at` past it. A line is a
    // lower-case word, a tab, a level 0..kUnlistedLevel and the line end
    // (LF, CR LF or the end of the text); anything else gives no entry.
    static std::optional<Entry> readLine(std::string_view text, std::size_t& at, bool& binary) {
        const std::size_t start = at;
        const std::size_t size = text.size();
        std::size_t i = start;
        while (i < size && isLetter(text[i]))
            ++i;
        const std::size_t length = i - start;
        bool good = length > 0 && length <= kMaxWordLength && i < size && text[i] == '\t';
        int level = 0;
        if (good) {
            const std::size_t first = ++i;
            while (i < size && i - first < 4 && static_cast<unsigned char>(text[i] - '0') < 10)
                level = level * 10 + (text[i++] - '0');
            const std::size_t digits = i - first;
            if (i < size && text[i] == '\r') ++i;
            good = digits > 0 && digits <= 3 && level <= kUnlistedLevel &&
                   (i == size || text[i] == '\n');
        }
        if (!good) {
            // A good line holds no NUL byte, so only the skipped ones are
            // searched for one.
            auto end = text.find('\n', i);
            if (end == std::string_view::npos) end = size;
            if (!binary) binary = std::memchr(text.data() + start, '\0', end - start) != nullptr;
            at = end == size ? size : end + 1;
            return std::nullopt;
        }
        at = i == size ? size : i + 1;
        return Entry{static_cast<std::uint32_t>(start), static_cast<std::uint8_t>(length),
                     static_cast<std::uint8_t>(level)};
    }

    static void sortAndMerge(CommonnessLevels& levels) {
        auto& entries = levels.entries_;
        std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
            const int order = compareWords(levels.word(a), levels.word(b));
            return order < 0 || (order == 0 && a.level < b.level);
        });
        // The smallest level of a word sorts first among its entries.
        const auto end = std::unique(
            entries.begin(), entries.end(),
            [&](const Entry& a, const Entry& b) { return levels.word(a) == levels.word(b); });
        entries.erase(end, entries.end());
    }

    static void fillBuckets(CommonnessLevels& levels) {
        auto& starts = levels.bucketStarts_;
        starts.assign(CommonnessLevels::kBuckets + 1, 0);
        // Count each bucket's words, then turn the counts into starts.
        for (const Entry& entry : levels.entries_)
            ++starts[CommonnessLevels::bucketOf(levels.word(entry)) + 1];
        for (std::size_t b = 1; b < starts.size(); ++b)
            starts[b] += starts[b - 1];
    }
};

int CommonnessLevels::levelOf(std::string_view word) const noexcept {
    if (entries_.empty() || word.empty() || !isLetter(word[0]) ||
        (word.size() > 1 && !isLetter(word[1])))
        return kUnlistedLevel;
    const std::size_t bucket = bucketOf(word);
    const auto first = entries_.begin() + bucketStarts_[bucket];
    const auto last = entries_.begin() + bucketStarts_[bucket + 1];
    const auto found =
        std::lower_bound(first, last, word, [this](const Entry& entry, std::string_view key) {
            return compareWords(this->word(entry), key) < 0;
        });
    if (found == last || this->word(*found) != word) return kUnlistedLevel;
    return found->level;
}

CommonnessLoad parseCommonness(std::string_view content) {
    auto copy = std::make_shared<const std::string>(content);
    const std::string_view text = *copy;
    return {CommonnessBuilder::build(std::move(copy), text).levels, {}};
}

CommonnessLoad loadCommonness(const std::filesystem::path& file) {
    CommonnessLoad load;
    auto mapped = std::make_shared<MappedFile>();
    if (std::string reason = mapped->open(file, kMaxCommonnessFileBytes, MappedFile::ReadAll);
        !reason.empty()) {
        load.error = describe(file, reason);
        return load;
    }
    const std::string_view bytes = mapped->bytes();
    auto [levels, binary] = CommonnessBuilder::build(std::move(mapped), bytes);
    if (binary)
        load.error = describe(file, "it is a binary file, not a text file of word levels");
    else if (levels.empty())
        load.error = describe(file, "it holds no \"word<TAB>level\" line");
    else
        load.levels = std::move(levels);
    return load;
}

}  // namespace lettrix::lexicon
