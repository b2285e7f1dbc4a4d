#include "lexicon/CommonnessLevels.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "lexicon/MappedFile.h"
#include "text/Letter.h"

namespace lettrix::lexicon {
namespace {

constexpr std::size_t kMaxWordLength = 255;

std::string describe(const std::filesystem::path& path, const std::string& reason) {
    return "Cannot read the commonness file \"" + path.string() + "\": " + reason;
}

constexpr auto isLetter = text::isSmallLetter;
bool isDigit(char c) noexcept {
    return static_cast<unsigned char>(c - '0') < 10;
}

// SCOWL's sizes, the only levels its lists have: any other number is a
// damaged line, not a level between two of them.
bool isScowlSize(int level) noexcept {
    static constexpr int kSizes[] = {10, 20, 35, 40, 50, 55, 60, 70, 80, 95};
    return std::find(std::begin(kSizes), std::end(kSizes), level) != std::end(kSizes);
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
        bool binary = false;      // a NUL byte was seen
        std::size_t damaged = 0;  // lines neither empty nor "word<TAB>level"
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
        const auto add = [&](const std::optional<Entry>& entry) {
            if (!entry) return;
            if (!levels.entries_.empty()) {
                Entry& last = levels.entries_.back();
                const int order = compareWords(levels.word(*entry), levels.word(last));
                if (order == 0) {
                    last.level = std::min(last.level, entry->level);
                    return;
                }
                sorted = sorted && order > 0;
            }
            levels.entries_.push_back(*entry);
        };
        // Up to the last LF every scan is stopped by a line end; only a
        // last line without one needs the checks against the end.
        const std::size_t lastLineEnd = text.rfind('\n');
        std::size_t at = 0;
        if (lastLineEnd != std::string_view::npos)
            while (at <= lastLineEnd)
                add(readLine<false>(text, at, result));
        while (at < text.size())
            add(readLine<true>(text, at, result));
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
    // (LF, CR LF or the end of the text); anything else but an empty line
    // gives no entry and is counted as damage.
    // Unbounded reads skip the checks against the end of the text: they are
    // only made of lines that a later LF stops.
    template <bool kBounded>
    static std::optional<Entry> readLine(std::string_view text, std::size_t& at, Result& result) {
        // The end of the text reads as a line end.
        const auto byte = [text](std::size_t i) {
            return !kBounded || i < text.size() ? text[i] : '\n';
        };
        const std::size_t start = at;
        std::size_t i = start;
        while (isLetter(byte(i)))
            ++i;
        const std::size_t length = i - start;
        bool good = length > 0 && length <= kMaxWordLength && byte(i) == '\t';
        int level = 0;
        if (good) {
            std::size_t digits = 0;
            // A size is written as SCOWL writes it, without a leading zero.
            const bool leadingZero = byte(i + 1) == '0';
            for (++i; digits < 4 && isDigit(byte(i)); ++i, ++digits)
                level = level * 10 + (byte(i) - '0');
            if (byte(i) == '\r') ++i;
            good =
                digits > 0 && digits <= 3 && !leadingZero && isScowlSize(level) && byte(i) == '\n';
        }
        if (!good) {
            // A good line holds no NUL byte, so only the skipped ones are
            // searched for one.
            const std::size_t end = std::min(text.find('\n', i), text.size());
            if (!result.binary)
                result.binary = std::memchr(text.data() + start, '\0', end - start) != nullptr;
            const bool blank = end == start || (end == start + 1 && text[start] == '\r');
            result.damaged += !blank;
            at = std::min(end + 1, text.size());
            return std::nullopt;
        }
        at = std::min(i + 1, text.size());
        return Entry{static_cast<std::uint32_t>(start), static_cast<std::uint8_t>(length),
                     static_cast<std::uint8_t>(level),
                     CommonnessLevels::middleOf(text.substr(start, length))};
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
    // Within the bucket the words are ordered by their middle letters, then
    // by what follows them (a word that ends sooner sorts first, and no
    // letter is 0, so the number orders them as their bytes do).
    const std::uint16_t middle = middleOf(word);
    const std::string_view rest = word.substr(std::min<std::size_t>(word.size(), 4));
    const auto before = [&](const Entry& entry) {
        if (entry.middle != middle) return entry.middle < middle;
        const std::string_view candidate = this->word(entry);
        return compareWords(candidate.substr(std::min<std::size_t>(candidate.size(), 4)), rest) < 0;
    };
    const auto first = entries_.begin() + bucketStarts_[bucket];
    const auto last = entries_.begin() + bucketStarts_[bucket + 1];
    const auto found = std::partition_point(first, last, before);
    if (found == last || this->word(*found) != word) return kUnlistedLevel;
    return found->level;
}

CommonnessLoad parseCommonness(std::string_view content) {
    auto copy = std::make_shared<const std::string>(content);
    const std::string_view text = *copy;
    return {CommonnessBuilder::build(std::move(copy), text).levels, {}, {}};
}

CommonnessLoad parseCommonnessLines(std::shared_ptr<const void> owner, std::string_view lines) {
    return {CommonnessBuilder::build(std::move(owner), lines).levels, {}, {}};
}

std::shared_ptr<CommonnessBytes> readCommonnessFile(const std::filesystem::path& file,
                                                    std::string& reason) {
    auto copy = std::make_shared<CommonnessBytes>();
    std::size_t size = 0;
    const auto allocate = [&copy](std::size_t bytes) {
        copy->resize(bytes);
        return copy->data();
    };
    reason = readWholeFile(file, kMaxCommonnessFileBytes, allocate, size);
    if (!reason.empty()) return nullptr;
    copy->resize(size);
    return copy;
}

CommonnessLoad loadCommonness(const std::filesystem::path& file) {
    CommonnessLoad load;
    std::string reason;
    auto copy = readCommonnessFile(file, reason);
    if (!copy) {
        load.error = describe(file, reason);
        return load;
    }
    const std::string_view text(copy->data(), copy->size());
    auto built = CommonnessBuilder::build(std::move(copy), text);
    if (built.binary)
        load.error = describe(file, "it is a binary file, not a text file of word levels");
    else if (built.levels.empty())
        load.error = describe(file, "it holds no \"word<TAB>level\" line");
    else
        load.levels = std::move(built.levels);
    if (load.ok() && built.damaged > 0)
        load.warning = "The commonness file \"" + file.string() +
                       "\" is damaged: " + std::to_string(built.damaged) +
                       (built.damaged == 1 ? " line is" : " lines are") +
                       " not a word, a tab and one of SCOWL's sizes, and " +
                       (built.damaged == 1 ? "its word counts" : "their words count") +
                       " as unlisted";
    return load;
}

}  // namespace lettrix::lexicon
