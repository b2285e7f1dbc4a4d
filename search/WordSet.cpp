#include "search/WordSet.h"

#include <string_view>

#include "wordlist/TextFile.h"
#include "wordlist/TextLines.h"

namespace lettrix {
namespace {

std::string failure(const std::string& name, const std::string& reason) {
    return "Cannot read the word set " + name + ": " + reason;
}

// The word of a line: its first tab-separated field without the blanks
// around it, so that a set can be lettrix-find's own output with --levels
// or --define ("cat<TAB>20").
std::string wordOfLine(std::string_view line) {
    constexpr std::string_view kBlanks = " \t";
    line = line.substr(0, line.find('\t'));
    const std::size_t first = line.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(line.substr(first, line.find_last_not_of(kBlanks) - first + 1));
}

WordSetRead wordSetOf(const TextRead& content, const std::string& name) {
    WordSetRead read;
    if (!content.ok()) return {{}, failure(name, content.error)};
    // A blank line is no word, in a set as in a word list.
    for (const std::string& line : splitLines(content.text))
        if (!isBlankLine(line)) read.words.push_back(wordOfLine(line));
    if (read.words.size() > kMaxSetWords) {
        read.error = failure(name, "it holds " + std::to_string(read.words.size()) +
                                       " words, more than the " + std::to_string(kMaxSetWords) +
                                       " a search can find");
        read.words.clear();
    }
    return read;
}

}  // namespace

WordSetRead readWordSet(std::istream& in, const std::string& name) {
    return wordSetOf(readTextStream(in, kMaxSetBytes), name);
}

WordSetRead readWordSet(const std::string& path, std::istream& in) {
    if (path == "-") return readWordSet(in, "from standard input");
    return wordSetOf(readTextFile(path, kMaxSetBytes), "\"" + path + "\"");
}

}  // namespace lettrix
