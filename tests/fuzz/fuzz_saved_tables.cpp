// Arbitrary bytes after a valid header, as the tables the build saves beside
// the programs (the synset table, the index of definitions) and as the
// thesaurus's files: the first byte chooses which. Loading either refuses
// the bytes or gives a table every lookup of which is bounded; a search
// through whatever loads never crashes, hangs or grows without end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "lexicon/WordNet.h"
#include "meaning/GlossIndex.h"
#include "meaning/MeaningSearch.h"
#include "meaning/SynsetTable.h"
#include "meaning/Thesaurus.h"

namespace {

using namespace lettrix;

void check(bool condition) {
    if (!condition) std::abort();
}

// Built once and shared by every input; only the contents of the file at `file` change from one
// input to the next.
struct Database {
    std::unique_ptr<lexicon::WordNet> wordnet;
    std::string tableHeader, glossHeader;  // each with its line end
    std::filesystem::path file;
};

// Keeps the line end. With no line end in the bytes, npos + 1 wraps to 0 and the result is empty.
std::string firstLine(const std::string& bytes) {
    return bytes.substr(0, bytes.find('\n') + 1);
}

// The headers are cut from tables built and saved from this same WordNet, so the fuzzed bytes that
// follow them reach the loaders' reading of the body.
const Database& database() {
    static const Database opened = [] {
        Database d;
        d.wordnet = lexicon::WordNet::open(LETTRIX_MEANING_FIXTURE).wordnet;
        check(d.wordnet != nullptr);
        std::ostringstream table, glosses;
        meaning::SynsetTable::build(*d.wordnet)->save(table);
        meaning::GlossIndex::build(*d.wordnet).save(glosses);
        d.tableHeader = firstLine(table.str());
        d.glossHeader = firstLine(glosses.str());
        // The process id keeps fuzzers running side by side from overwriting each other's file.
        d.file = std::filesystem::temp_directory_path() /
                 ("lettrix-fuzz-saved-" + std::to_string(::getpid()));
        return d;
    }();
    return opened;
}

// Truncating drops the previous input's bytes, and the stream closes on return, so a load that
// follows reads the whole file.
void write(const std::filesystem::path& file, const std::string& header, std::string_view body) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << header;
    out.write(body.data(), static_cast<std::streamsize>(body.size()));
}

void searchAll(const meaning::MeaningSearch& search) {
    for (const char* text : {"large body of water", "feline", "angry", "cat"})
        for (const auto& [word, related] : search.related(text))
            check(related.score > 0 && !word.empty() && word.size() < 1024);
}

void fuzzTable(const Database& d, std::string_view body) {
    write(d.file, d.tableHeader, body);
    bool damaged = false;
    const auto table = meaning::SynsetTable::load(d.file, *d.wordnet, damaged);
    if (!table) return;
    // Adds up the lemmas of every synset the table answers for. The total may be at most 256 bytes
    // for each body byte: a body of 10 bytes allows 2560, an empty one none.
    std::size_t lemmaBytes = 0;
    d.wordnet->forEachSynset([&](const lexicon::Synset& record) {
        if (const auto tabled = table->synset(record.id))
            for (const std::string& lemma : tabled->words)
                lemmaBytes += lemma.size();
    });
    check(lemmaBytes <= body.size() * 256);
    searchAll(meaning::MeaningSearch(*d.wordnet, nullptr, &*table));
}

void fuzzGlosses(const Database& d, std::string_view body) {
    write(d.file, d.glossHeader, body);
    bool damaged = false;
    const auto glosses = meaning::GlossIndex::load(d.file, *d.wordnet, damaged);
    if (!glosses) return;
    // An index that loads must not also be reported as damaged.
    check(!damaged);
    for (const char* term : {"water", "large", "body", "cat", "feline", "a", "zzz"})
        check(glosses->postings(term).size() <= body.size());
    searchAll(meaning::MeaningSearch(*d.wordnet, &*glosses));
}

// The thesaurus's two files: the first two bytes give the length of
// words.dat, the rest of the body follows as meanings.dat.
void fuzzThesaurus(const Database& d, std::string_view body) {
    // The two length bytes must be there, or the subtraction below would wrap.
    if (body.size() < 2) return;
    // High byte first, and capped at what is left: bytes 1 and 2 ask for 258, but a body of 100
    // bytes gives words.dat 98 and leaves meanings.dat empty. The casts keep bytes from 0x80 up
    // from turning negative.
    const std::size_t split =
        std::min(body.size() - 2, std::size_t{static_cast<unsigned char>(body[0])} << 8 |
                                      static_cast<unsigned char>(body[1]));
    std::string damage;
    const auto thesaurus = meaning::Thesaurus::parse(std::string(body.substr(2, split)),
                                                     std::string(body.substr(2 + split)), damage);
    // Either a thesaurus or a description of the damage, never both and never neither.
    check(thesaurus.has_value() == damage.empty());
    if (!thesaurus) return;
    for (const char* word : {"big", "large", "a", "water", "quick silver"})
        for (const auto& [related, closeness] : thesaurus->related(word))
            check(closeness > 0 && closeness <= 1 && !related.empty());
    const meaning::MeaningSearch search(*d.wordnet, nullptr, nullptr, &*thesaurus);
    searchAll(search);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is nothing to choose by, and size - 1 would wrap.
    if (size == 0) return 0;
    const Database& d = database();
    const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The remainder picks the loader: a first byte of 6 gives 0, the synset table; 7 gives 1, the
    // definitions; 8 gives 2, the thesaurus.
    switch (data[0] % 3) {
        case 0:
            fuzzTable(d, body);
            break;
        case 2:
            fuzzThesaurus(d, body);
            break;
        default:
            fuzzGlosses(d, body);
            break;
    }
    return 0;
}
