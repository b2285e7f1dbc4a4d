#include "lexicon/CommonnessSearch.h"

#include <cstring>
#include <vector>

#include "lexicon/LargePages.h"
#include "lexicon/MappedFile.h"

namespace lettrix::lexicon {
namespace {

// Enough of the file's start to hold a valid line, when it has one there.
constexpr std::size_t kStartBytes = 4096;

// The lines whose order is checked before the file is searched.
constexpr std::size_t kOrderSamples = 64;

std::string_view wordOf(std::string_view line) {
    return line.substr(0, line.find('\t'));
}

// The line that starts at `start`, without its LF.
std::string_view lineAt(std::string_view text, std::size_t start) {
    const std::string_view rest = text.substr(start);
    return rest.substr(0, rest.find('\n'));
}

// The start of the line that holds byte `at`.
std::size_t lineStartOf(std::string_view text, std::size_t at) {
    const std::size_t newline = text.rfind('\n', at == 0 ? 0 : at - 1);
    return at == 0 || newline == std::string_view::npos ? 0 : newline + 1;
}

// The start of the first line whose word is not before `key`, in lines
// sorted by their word (the text before the tab). low and high are always
// the starts of lines (or the end of the text), as in SortedLines::find.
std::size_t firstLineFrom(std::string_view text, std::string_view key) {
    std::size_t low = 0;
    std::size_t high = text.size();
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        const std::size_t start = std::max(low, lineStartOf(text, mid));
        std::size_t end = text.find('\n', mid);
        if (end == std::string_view::npos || end >= high) end = high;
        if (wordOf(text.substr(start, end - start)) < key)
            low = end < high ? end + 1 : high;
        else
            high = start;
    }
    return low;
}

// Whether the lines at evenly spaced places come in order: a file sorted
// by hand, or shuffled, shows it at once.
bool looksInOrder(std::string_view text) {
    std::string_view previous;
    for (std::size_t i = 0; i < kOrderSamples; ++i) {
        const std::size_t at = text.size() / kOrderSamples * i;
        const std::string_view word = wordOf(lineAt(text, lineStartOf(text, at)));
        if (word < previous) return false;
        previous = word;
    }
    return true;
}

}  // namespace

std::optional<CommonnessSearch> CommonnessSearch::open(const std::filesystem::path& file) {
    std::string reason;
    auto copy = readCommonnessFile(file, reason);
    if (!copy) return std::nullopt;
    const std::string_view text(copy->data(), copy->size());
    if (std::memchr(text.data(), '\0', text.size()) != nullptr || !looksInOrder(text))
        return std::nullopt;
    const std::size_t startEnd = text.rfind('\n', kStartBytes);
    if (parseCommonness(text.substr(0, startEnd == std::string_view::npos ? text.size() : startEnd))
            .levels.empty())
        return std::nullopt;
    CommonnessSearch search;
    search.text_ = text;
    search.owner_ = std::move(copy);
    return search;
}

int CommonnessSearch::levelOf(std::string_view word) const {
    if (word.empty()) return kUnlistedLevel;
    // The word's lines (a word listed twice keeps its smaller level), parsed
    // as the whole table parses them.
    const std::size_t from = firstLineFrom(text_, word);
    std::size_t to = from;
    while (to < text_.size() && wordOf(lineAt(text_, to)) == word)
        to = std::min(text_.size(), to + lineAt(text_, to).size() + 1);
    if (to == from) return kUnlistedLevel;
    return parseCommonnessLines(owner_, text_.substr(from, to - from)).levels.levelOf(word);
}

}  // namespace lettrix::lexicon
