#include "search/WordSource.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "search/WordSet.h"
#include "wordlist/TextFile.h"
#include "wordlist/WordFields.h"
#include "wordlist/WordListLoader.h"

namespace lettrix {
namespace {

constexpr const char* kStandardInput = "-";
constexpr auto kMaxListBytes = static_cast<std::size_t>(kMaxWordFileBytes);

bool isRegularFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool allUtf8(const std::vector<std::string>& words) {
    return std::all_of(words.begin(), words.end(),
                       [](const std::string& word) { return text::isUtf8(word); });
}

}  // namespace

std::optional<WordSource> WordSource::open(const Request& request, std::istream& in,
                                           std::string& error) {
    WordSource source;
    source.language_ = request.language;
    if (request.withinPath) {
        WordSetRead read = readWordSet(*request.withinPath, in);
        if (!read.ok()) {
            error = std::move(read.error);
            return std::nullopt;
        }
        source.withinSet_ = true;
        source.set_ = std::move(read.words);
        source.encoding_ = allUtf8(source.set_) ? text::Encoding::Utf8 : text::Encoding::Latin1;
        if (!request.wholeList) return source;
    }
    source.listPath_ = request.listPath;
    if (!request.wholeList && source.listPath_ != kStandardInput &&
        isRegularFile(source.listPath_)) {
        WordBlocksOpen open = openWordBlocks(source.listPath_, WordBlockReader::kWholeFile);
        if (!open.ok()) {
            error = std::move(open.error);
            return std::nullopt;
        }
        source.file_ = std::move(open.file);
        return source;
    }
    // Standard input and a pipe can be read only once, and a list wanted
    // whole is read once for the scan and the loaded list alike.
    TextRead read = source.listPath_ == kStandardInput
                        ? readTextStream(in, kMaxListBytes)
                        : readTextFile(source.listPath_, kMaxListBytes);
    if (!read.ok()) {
        error = source.listPath_ == kStandardInput
                    ? "Cannot read the word list from standard input: " + read.error
                    : describeWordFileError(source.listPath_, read.error);
        return std::nullopt;
    }
    if (!source.withinSet_ && request.scanned) source.text_ = read.text;
    if (request.wholeList && !source.language_.english()) {
        source.encoding_ = text::encodingOf(read.text);
        forEachWord(read.text,
                    [&source](std::string_view word) { source.spelled_.emplace_back(word); });
    } else if (request.wholeList) {
        WordListLoad load = parseWordList(std::move(read.text));
        source.list_ = std::move(load.words);
        source.warn({load.ignoredWords, true});
    }
    return source;
}

std::vector<std::string_view> WordSource::views() const {
    if (!withinSet_ && !language_.english()) return {spelled_.begin(), spelled_.end()};
    if (withinSet_ || !list_) return {set_.begin(), set_.end()};
    std::vector<std::string_view> words;
    words.reserve(static_cast<std::size_t>(list_->count()));
    for (int i = 1; i <= list_->count(); ++i)
        words.push_back((*list_)[i]);
    return words;
}

// The list as warnings name it: a file by its quoted path.
std::string WordSource::listName() const {
    if (listPath_ == kStandardInput) return "the word list from standard input";
    // Appends, not a + chain on a literal: gcc 12 warns of an overlap that
    // cannot happen in that form.
    std::string name(1, '"');
    name.append(listPath_.string()).push_back('"');
    return name;
}

void WordSource::warn(const StreamedScan& scanned) {
    if (scanned.ignoredWords > 0 && !warnedOfCapacity_) {
        warnedOfCapacity_ = true;
        warnings_.push_back("warning: " + listName() + " holds more than " +
                            std::to_string(WordList::kCapacity) + " words; the " +
                            std::to_string(scanned.ignoredWords) + " after them were ignored");
    }
    if (!scanned.inOrder) warnOfDisorder();
}

// Said once, for a list whose words are not in ascending byte order: the
// letter index cannot be trusted, so every search reads the whole list.
void WordSource::warnOfDisorder() {
    // A list of another language is in its own order, and is read whole.
    if (warnedOfDisorder_ || withinSet_ || !language_.english()) return;
    if (list_ && list_->inOrder()) return;
    warnedOfDisorder_ = true;
    warnings_.push_back(listName() + " is not in order: searches read the whole list");
}

}  // namespace lettrix
