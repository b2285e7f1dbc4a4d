#include "wordlist/WordListLoader.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "wordlist/ByteOrder.h"
#include "wordlist/WordFields.h"

namespace lettrix {
namespace {

// Reads the whole file into `content`, or returns why it could not. A word
// list that is loaded is a regular file: the refusals of checkWordFile come
// first, then the one reader of a whole file.
std::string readFile(const std::filesystem::path& path, std::string& content) {
    std::uintmax_t size = 0;
    if (std::string refused = checkWordFile(path, size); !refused.empty()) return refused;
    TextRead read = readTextFile(path, static_cast<std::size_t>(kMaxWordFileBytes));
    if (!read.ok()) return describeWordFileError(path, read.error);
    content = std::move(read.text);
    return {};
}

}  // namespace

std::string describeWordFileError(const std::filesystem::path& path, const std::string& reason) {
    return "Cannot read the word list \"" + path.string() + "\": " + reason;
}

std::string checkWordFile(const std::filesystem::path& path, std::uintmax_t& size) {
    const auto& describe = describeWordFileError;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec) return describe(path, ec.message());
    if (std::filesystem::is_directory(status)) return describe(path, "it is a directory");
    if (!std::filesystem::is_regular_file(status))
        return describe(path, "it is not a regular file");
    size = std::filesystem::file_size(path, ec);
    if (ec) return describe(path, ec.message());
    if (size > kMaxWordFileBytes)
        return describe(path, "the file is too large (" + std::to_string(size) +
                                  " bytes; at most " + std::to_string(kMaxWordFileBytes) +
                                  " are read)");
    return {};
}

WordListLoad parseWordList(std::string content) {
    WordListLoad load;
    std::vector<std::uint32_t> starts{0, 0};
    // A word and its separator take at least two bytes; a good estimate
    // that avoids regrowing the offsets for a normal list.
    starts.reserve(std::min<std::size_t>(content.size() / 2, WordList::kCapacity) + 2);
    // Fields are read ahead of the write position, so moving each one down
    // to `end` never overwrites bytes that are still to be read.
    std::size_t end = 0;
    // The order is followed here, while each word is at hand, rather than
    // in a second pass over the list.
    OrderCheck order;
    const char* const contentEnd = content.data() + content.size();
    forEachWord(content, [&](std::string_view field) {
        if (starts.size() - 2 >= static_cast<std::size_t>(WordList::kCapacity)) {
            ++load.ignoredWords;
            return;
        }
        order.add(field, contentEnd);
        if (!field.empty()) std::memmove(content.data() + end, field.data(), field.size());
        // Words below `end` are never written again.
        order.movePrevious({content.data() + end, field.size()});
        end += field.size();
        starts.push_back(static_cast<std::uint32_t>(end));
    });
    content.resize(end);
    // Give back the room of a file that was mostly surplus or separators.
    if (content.capacity() > end + end / 2) content.shrink_to_fit();
    load.words = WordList(std::move(content), std::move(starts), order.inOrder());
    return load;
}

WordListLoad loadWordList(const std::filesystem::path& path) {
    std::string content;
    if (std::string error = readFile(path, content); !error.empty()) {
        WordListLoad failed;
        failed.error = std::move(error);
        return failed;
    }
    return parseWordList(std::move(content));
}

}  // namespace lettrix
