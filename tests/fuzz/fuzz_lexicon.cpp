// Arbitrary bytes as a commonness file or as a WordNet database.
//
// The commonness table is compared with a plain map built from the same
// lines by the file's rules, so a word found at the wrong level, a good line
// dropped or a bad one kept aborts. The WordNet reader gets fuzzed noun
// index, data and exception files (the other parts empty) and looks up the
// index's own lemmas, their inflections and fuzzed words: besides crashes
// and hangs it checks that every gloss is text of the data file and that
// the parts come in order with no more glosses than asked for.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "lexicon/CommonnessLevels.h"
#include "lexicon/WordNet.h"

namespace {

using namespace lettrix::lexicon;

void check(bool condition) {
    if (!condition) std::abort();
}

// The file's rules, written the slow and obvious way.
std::map<std::string, int> referenceLevels(std::string_view content) {
    std::map<std::string, int> levels;
    std::size_t at = 0;
    while (at < content.size()) {
        std::size_t end = content.find('\n', at);
        if (end == std::string_view::npos) end = content.size();
        std::string line(content.substr(at, end - at));
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab > 255) continue;
        const std::string word = line.substr(0, tab);
        const std::string number = line.substr(tab + 1);
        bool good = !number.empty() && number.size() <= 3;
        for (const char c : word)
            good = good && c >= 'a' && c <= 'z';
        for (const char c : number)
            good = good && c >= '0' && c <= '9';
        // Only SCOWL's sizes are levels, written without a leading zero.
        static constexpr int kSizes[] = {10, 20, 35, 40, 50, 55, 60, 70, 80, 95};
        if (!good || number.front() == '0' ||
            std::find(std::begin(kSizes), std::end(kSizes), std::stoi(number)) == std::end(kSizes))
            continue;
        const int level = std::stoi(number);
        const auto [it, added] = levels.emplace(word, level);
        if (!added && level < it->second) it->second = level;
    }
    return levels;
}

void fuzzCommonness(std::string_view content) {
    const CommonnessLoad load = parseCommonness(content);
    check(load.ok());
    const std::map<std::string, int> expected = referenceLevels(content);
    check(load.levels.size() == expected.size());
    for (const auto& [word, level] : expected) {
        check(load.levels.levelOf(word) == level);
        check(load.levels.levelOf(word + "q") ==
              (expected.count(word + "q") ? expected.at(word + "q") : kUnlistedLevel));
    }
    // Text that is no listed word, including the lines' other fields.
    for (std::size_t at = 0; at < content.size(); at += 7) {
        const std::string_view piece = content.substr(at, 5);
        const int level = load.levels.levelOf(piece);
        const auto found = expected.find(std::string(piece));
        check(level == (found == expected.end() ? kUnlistedLevel : found->second));
    }
}

const std::filesystem::path& databaseDirectory() {
    static const std::filesystem::path directory = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "fuzz-wordnet-XXXXXX").string();
        check(::mkdtemp(pattern.data()) != nullptr);
        for (const char* name :
             {"index.verb", "data.verb", "index.adj", "data.adj", "index.adv", "data.adv"})
            std::ofstream(std::filesystem::path(pattern) / name);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(databaseDirectory(), ec);
        });
        return std::filesystem::path(pattern);
    }();
    return directory;
}

void write(const std::string& name, const std::string& bytes) {
    std::ofstream out(databaseDirectory() / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void checkDefinitions(const WordNet& wordnet, std::string_view word, std::size_t senses,
                      const std::string& data) {
    const std::vector<PartDefinitions> parts = wordnet.define(word, senses);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        check(parts[i].part == PartOfSpeech::Noun);  // the other parts are empty
        check(!parts[i].glosses.empty() && parts[i].glosses.size() <= senses);
        for (const std::string& gloss : parts[i].glosses)
            check(!gloss.empty() && data.find(gloss) != std::string::npos);
    }
}

void fuzzWordNet(FuzzedDataProvider& input) {
    const std::string index = input.ConsumeRandomLengthString(8192);
    const std::string data = input.ConsumeRandomLengthString(8192);
    const std::string exceptions = input.ConsumeRandomLengthString(2048);
    write("index.noun", index);
    write("data.noun", data);
    write("noun.exc", exceptions);
    const WordNetOpen open = WordNet::open(databaseDirectory());
    // The other parts' files are empty: with an empty noun index too the
    // folder is no database, and is refused.
    check((open.wordnet != nullptr) == !index.empty());
    if (!open.wordnet) return;
    const std::size_t senses = input.ConsumeIntegralInRange<std::size_t>(0, 4);

    std::vector<std::string> words;
    for (int i = 0; i < 4 && input.remaining_bytes() > 0; ++i)
        words.push_back(input.ConsumeRandomLengthString(40));
    // The first fields of the index's lines, and those with an inflection.
    std::size_t at = 0;
    while (at < index.size() && words.size() < 64) {
        std::size_t end = index.find('\n', at);
        if (end == std::string::npos) end = index.size();
        const std::string lemma = index.substr(at, std::min(index.find(' ', at), end) - at);
        words.push_back(lemma);
        words.push_back(lemma + "s");
        words.push_back(lemma + "es");
        at = end + 1;
    }
    for (const std::string& word : words)
        checkDefinitions(*open.wordnet, word, senses, data);
}

}  // namespace

// The last byte chooses: even for a commonness file, odd for a database.
// The database's files go through the file system, which is far slower, so
// the parser is not made to wait for them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider input(bytes, size);
    if (input.ConsumeBool())
        fuzzWordNet(input);
    else
        fuzzCommonness(input.ConsumeRemainingBytesAsString());
    return 0;
}
