#include "WordListLoader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "FieldReader.h"

namespace lettrix {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const noexcept { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string describe(const std::filesystem::path& path, const std::string& reason) {
    return "Cannot read the word list \"" + path.string() + "\": " + reason;
}

// Reads the whole file into `content`, or returns why it could not.
std::string readFile(const std::filesystem::path& path, std::string& content) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec) return describe(path, ec.message());
    if (std::filesystem::is_directory(status)) return describe(path, "it is a directory");
    if (!std::filesystem::is_regular_file(status)) return describe(path, "it is not a regular file");
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return describe(path, ec.message());
    if (size > kMaxWordFileBytes)
        return describe(path, "the file is too large (" + std::to_string(size) +
                                  " bytes; at most " + std::to_string(kMaxWordFileBytes) +
                                  " are read)");

    errno = 0;
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return describe(path, std::strerror(errno));
    content.resize(static_cast<std::size_t>(size));
    const std::size_t got = std::fread(content.data(), 1, content.size(), file.get());
    if (std::ferror(file.get())) return describe(path, std::strerror(errno));
    content.resize(got);  // the file may have shrunk since we asked its size
    return {};
}

}  // namespace

WordListLoad parseWordList(std::string_view content) {
    WordListLoad load;
    // Every word costs at least its separator, so this bounds both arrays.
    load.words.reserve(std::min<std::size_t>(content.size() / 2 + 1, WordList::kCapacity),
                       content.size());
    FieldReader reader(content);
    while (!reader.atEnd()) {
        const std::string_view field = reader.next();
        if (!load.words.append(field)) ++load.ignoredFields;
    }
    load.words.shrinkToFit();
    return load;
}

WordListLoad loadWordList(const std::filesystem::path& path) {
    std::string content;
    if (std::string error = readFile(path, content); !error.empty()) {
        WordListLoad failed;
        failed.error = std::move(error);
        return failed;
    }
    return parseWordList(content);
}

}  // namespace lettrix
