#include "SpelledWords.h"

#include <algorithm>

#include "StreamText.h"
#include "WordBlockReader.h"
#include "WordFields.h"
#include "WordListLoader.h"
#include "WordSet.h"
#include "text/Fold.h"

namespace lettrix::cli {
namespace {

constexpr const char* kProgram = "lettrix-find: ";

bool readList(const std::string& path, FindStreams streams, std::vector<std::string>& words) {
    const auto keep = [&words](std::string_view word) { words.emplace_back(word); };
    if (path == "-") {
        StreamTextRead read = readStreamText(streams.in, kMaxWordFileBytes);
        if (read.ok() && read.text.find('\0') != std::string::npos) read.error = kNulBytesReason;
        if (!read.ok()) {
            streams.err << kProgram
                        << "Cannot read the word list from standard input: " << read.error << '\n';
            return false;
        }
        forEachWord(read.text, keep);
        return true;
    }
    WordBlocksOpen open = openWordBlocks(path);
    if (!open.ok()) {
        streams.err << kProgram << open.error << '\n';
        return false;
    }
    for (std::string_view block = open.file.next(); !block.empty(); block = open.file.next())
        forEachWord(block, keep);
    if (open.file.error().empty()) return true;
    streams.err << kProgram << open.file.error() << '\n';
    return false;
}

}  // namespace

std::optional<SpelledWords> readSpelledWords(const FindArguments& arguments, FindStreams streams) {
    SpelledWords words;
    if (arguments.withinPath) {
        WordSetRead read = readWordSet(*arguments.withinPath, streams.in);
        if (!read.ok()) {
            streams.err << kProgram << read.error << '\n';
            return std::nullopt;
        }
        words.spellings = std::move(read.words);
    } else if (!arguments.wordsPath || !readList(*arguments.wordsPath, streams, words.spellings)) {
        return std::nullopt;
    }
    const bool utf8 = std::all_of(words.spellings.begin(), words.spellings.end(),
                                  [](const std::string& word) { return text::isUtf8(word); });
    words.encoding = utf8 ? text::Encoding::Utf8 : text::Encoding::Latin1;
    return words;
}

explain::WordSource SpelledWords::sourceFor(const FindArguments& arguments,
                                            const std::string& spelling) const {
    const bool held = std::find(spellings.begin(), spellings.end(), spelling) != spellings.end();
    return {arguments.withinPath ? "the set of --within" : "the word list",
            [held](std::string_view) { return held; },
            {},
            {}};
}

}  // namespace lettrix::cli
