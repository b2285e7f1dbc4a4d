#include "lexicon/WordNet.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "lexicon/Gloss.h"
#include "lexicon/Morphology.h"
#include "lexicon/RecordFile.h"
#include "lexicon/SortedLines.h"
#include "lexicon/SpaceFields.h"
#include "lexicon/SynsetRecord.h"
#include "text/Letter.h"

namespace lettrix::lexicon {
namespace {

constexpr std::array kParts = {PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective,
                               PartOfSpeech::Adverb};
constexpr std::array<std::string_view, 4> kFileSuffixes = {"noun", "verb", "adj", "adv"};

// The real data.noun is about 15 MB; the limit only refuses absurd files.
constexpr std::uintmax_t kMaxDatabaseFileBytes = 256u * 1024u * 1024u;

// A word longer than any WordNet lemma is not looked up at all.
constexpr std::size_t kMaxWordLength = 128;

std::optional<std::uint64_t> number(std::string_view field) noexcept {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

// The synset offsets of an index line, in sense order:
// lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt synset_offset...
// Counts that overrun the line only give the offsets that are there.
std::vector<std::uint64_t> synsetOffsets(std::string_view line) {
    std::vector<std::uint64_t> offsets;
    SpaceFields fields(line);
    fields.next();  // lemma
    fields.next();  // pos
    const auto synsets = number(fields.next());
    const auto pointers = number(fields.next());
    if (!synsets || !pointers) return offsets;
    for (std::uint64_t i = 0; i < *pointers; ++i)
        if (fields.next().empty()) return offsets;
    fields.next();  // sense_cnt
    fields.next();  // tagsense_cnt
    for (std::uint64_t i = 0; i < *synsets; ++i) {
        const auto offset = number(fields.next());
        if (!offset) break;
        offsets.push_back(*offset);
    }
    return offsets;
}

// Lower case, spaces as WordNet's underscores.
std::string lemmaOf(std::string_view word) {
    std::string lemma(word);
    for (char& c : lemma) {
        c = text::lowerCased(c);
        if (c == ' ') c = '_';
    }
    return lemma;
}

// What is wrong with an index file as a whole, or "": cut short (its last
// line has no line end) or out of order, which a few lines read at spread
// places show without reading it all (lookups are binary searches, so an
// index out of order loses senses without a word).
std::string indexDamage(const RecordFile& index) {
    constexpr std::uint64_t kProbes = 8;
    const std::uint64_t size = index.openedSize();
    if (size == 0) return {};
    if (index.bytesAt(size - 1, 1) != "\n") return "is cut short";
    std::string previous;
    for (std::uint64_t probe = 1; probe <= kProbes; ++probe) {
        // The first whole line after the probe's place.
        const std::uint64_t at = size * probe / (kProbes + 1);
        const std::uint64_t next = at + index.lineAt(at).size() + 1;
        if (next >= size) break;
        const std::string line = index.lineAt(next);
        if (line.empty() || line.front() == ' ') continue;  // the licence header
        std::string key(firstField(line));
        if (key < previous) return "is out of order";
        previous = std::move(key);
    }
    return {};
}

}  // namespace

struct WordNet::Files {
    struct Part {
        // The index is searched where it lies, a few reads a word: most runs
        // ask for few words, and reading the index whole costs more than all
        // of them. A run that asks for many (the definitions of a long list)
        // has it read whole after kLookupsInPlace, and searched in memory.
        static constexpr unsigned kLookupsInPlace = 32;
        std::filesystem::path indexPath;
        RecordFile indexFile;
        mutable std::atomic<unsigned> lookups{0};
        mutable std::once_flag readIndex;
        mutable FileBytes indexBytes;
        mutable SortedLines wholeIndex;
        FileBytes exceptionBytes;
        RecordFile dataFile;
        SortedLines exceptions;

        // A search by meaning asks for the same lemma several times (its
        // senses, its base forms, whether it is listed): the answers of the
        // in-place searches are kept, so that a repeat costs no read and does
        // not count towards reading the index whole.
        static constexpr std::size_t kMostRemembered = 1024;
        mutable std::mutex rememberedMutex;
        mutable std::unordered_map<std::string, std::string> remembered;

        std::string index(std::string_view lemma) const {
            if (lookups.load(std::memory_order_relaxed) < kLookupsInPlace) {
                std::lock_guard lock(rememberedMutex);
                if (auto known = remembered.find(std::string(lemma)); known != remembered.end())
                    return known->second;
            }
            if (lookups.fetch_add(1, std::memory_order_relaxed) < kLookupsInPlace) {
                std::string line = indexFile.findSorted(lemma);
                std::lock_guard lock(rememberedMutex);
                if (remembered.size() < kMostRemembered) remembered.emplace(lemma, line);
                return line;
            }
            std::call_once(readIndex, [this] {
                readWholeFile(indexPath, kMaxDatabaseFileBytes, indexBytes);
                wholeIndex = SortedLines(viewOf(indexBytes));
            });
            return std::string(wholeIndex.find(lemma));
        }

        // The index line of the word: the word itself, else the first base
        // form of its exception list that the index holds, else the first
        // form the detachment rules give that it holds.
        std::string indexLine(PartOfSpeech part, const std::string& lemma,
                              bool detach = true) const {
            if (auto line = index(lemma); !line.empty()) return line;
            SpaceFields bases(exceptions.find(lemma));
            bases.next();  // the inflected form itself
            for (auto base = bases.next(); !base.empty(); base = bases.next())
                if (auto line = index(base); !line.empty()) return line;
            if (!detach) return {};
            for (const std::string& form : detachedForms(part, lemma))
                if (auto line = index(form); !line.empty()) return line;
            return {};
        }
    };
    std::array<Part, 4> parts;
    std::filesystem::path directory;
    std::string indexDamage;  // the first damaged index file and what is wrong
};

std::filesystem::path defaultWordNetDirectory() {
    const char* chosen = std::getenv("WNSEARCHDIR");
    if (chosen && *chosen) return chosen;
    return "/usr/share/wordnet";
}

WordNet::WordNet(std::unique_ptr<Files> files) : files_(std::move(files)) {}
WordNet::~WordNet() = default;

WordNetOpen WordNet::open(const std::filesystem::path& directory, Reading reading) {
    auto files = std::make_unique<Files>();
    files->directory = directory;
    const auto cannotOpen = [](const std::filesystem::path& path, const std::string& reason) {
        return WordNetOpen{nullptr,
                           "Cannot open the WordNet database \"" + path.string() + "\": " + reason};
    };
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        Files::Part& part = files->parts[i];
        const std::string suffix(kFileSuffixes[i]);
        const auto indexPath = directory / ("index." + suffix);
        const auto dataPath = directory / ("data." + suffix);
        part.indexPath = indexPath;
        if (auto reason = part.indexFile.open(indexPath, kMaxDatabaseFileBytes); !reason.empty())
            return cannotOpen(indexPath, reason);
        if (auto reason = part.dataFile.open(dataPath, kMaxDatabaseFileBytes); !reason.empty())
            return cannotOpen(dataPath, reason);
        if (reading == Reading::Whole) part.dataFile.keepInMemory();
        if (const std::string damage = indexDamage(part.indexFile);
            !damage.empty() && files->indexDamage.empty())
            files->indexDamage =
                std::string(1, '"').append(indexPath.string()).append("\" ") + damage;
        // Without its exception list a part still answers regular forms.
        readWholeFile(directory / (suffix + ".exc"), kMaxDatabaseFileBytes, part.exceptionBytes);
        part.exceptions = SortedLines(viewOf(part.exceptionBytes));
    }
    // A folder of empty files (a package cut short, placeholders) would only
    // make every lookup miss without a word. One part may be empty.
    if (std::all_of(files->parts.begin(), files->parts.end(),
                    [](const Files::Part& part) { return part.indexFile.openedSize() == 0; }))
        return cannotOpen(directory, "every index file in it is empty");
    const bool damagedIndex = !files->indexDamage.empty();
    auto wordnet = std::unique_ptr<WordNet>(new WordNet(std::move(files)));
    if (damagedIndex) wordnet->noteBadRecord();
    return {std::move(wordnet), {}};
}

std::vector<PartDefinitions> WordNet::define(std::string_view word, std::size_t maxSenses) const {
    std::vector<PartDefinitions> found;
    if (word.empty() || word.size() > kMaxWordLength || maxSenses == 0) return found;
    const std::string lemma = lemmaOf(word);
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        const Files::Part& part = files_->parts[i];
        const std::string line = part.indexLine(kParts[i], lemma);
        if (line.empty()) continue;
        PartDefinitions definitions{kParts[i], {}};
        // A sense whose gloss is missing or empty is passed over, and the
        // next one counts in its place.
        for (const std::uint64_t offset : synsetOffsets(line)) {
            const std::string data = record({kParts[i], offset});
            if (!isRecordAt(data, offset)) noteBadRecord();
            const std::string_view gloss = glossDefinition(recordGloss(data, offset));
            if (gloss.empty()) continue;
            definitions.glosses.emplace_back(gloss);
            if (definitions.glosses.size() == maxSenses) break;
        }
        if (!definitions.glosses.empty()) found.push_back(std::move(definitions));
    }
    return found;
}

std::vector<SynsetId> WordNet::senses(std::string_view word) const {
    std::vector<SynsetId> found;
    if (word.empty() || word.size() > kMaxWordLength) return found;
    const std::string lemma = lemmaOf(word);
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        const Files::Part& part = files_->parts[i];
        for (const std::uint64_t offset : synsetOffsets(part.indexLine(kParts[i], lemma)))
            found.push_back({kParts[i], offset});
    }
    return found;
}

std::vector<SynsetId> WordNet::sensesIn(PartOfSpeech part, std::string_view word) const {
    std::vector<SynsetId> found;
    if (word.empty() || word.size() > kMaxWordLength) return found;
    const std::string line =
        files_->parts[static_cast<std::size_t>(part)].indexLine(part, lemmaOf(word));
    for (const std::uint64_t offset : synsetOffsets(line))
        found.push_back({part, offset});
    return found;
}

bool WordNet::lists(PartOfSpeech part, std::string_view word) const {
    if (word.empty() || word.size() > kMaxWordLength) return false;
    return !files_->parts[static_cast<std::size_t>(part)].index(lemmaOf(word)).empty();
}

std::vector<PartOfSpeech> WordNet::partsListing(std::string_view word) const {
    std::vector<PartOfSpeech> parts;
    if (word.empty() || word.size() > kMaxWordLength) return parts;
    const std::string lemma = lemmaOf(word);
    for (std::size_t i = 0; i < kParts.size(); ++i)
        if (!files_->parts[i].index(lemma).empty()) parts.push_back(kParts[i]);
    return parts;
}

std::vector<SynsetId> WordNet::sensesAsListed(std::string_view word) const {
    std::vector<SynsetId> found;
    if (word.empty() || word.size() > kMaxWordLength) return found;
    const std::string lemma = lemmaOf(word);
    const bool listed =
        std::any_of(files_->parts.begin(), files_->parts.end(),
                    [&](const Files::Part& part) { return !part.index(lemma).empty(); });
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        const Files::Part& part = files_->parts[i];
        for (const std::uint64_t offset : synsetOffsets(part.indexLine(kParts[i], lemma, !listed)))
            found.push_back({kParts[i], offset});
    }
    return found;
}

std::vector<std::string> WordNet::baseForms(std::string_view word) const {
    std::vector<std::string> forms;
    if (word.empty() || word.size() > kMaxWordLength) return forms;
    const std::string lemma = lemmaOf(word);
    const auto add = [&forms](std::string_view line) {
        const std::string_view form = firstField(line);
        if (!form.empty() && std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.emplace_back(form);
    };
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        const Files::Part& part = files_->parts[i];
        add(part.index(lemma));
        SpaceFields bases(part.exceptions.find(lemma));
        bases.next();  // the inflected form itself
        for (auto base = bases.next(); !base.empty(); base = bases.next())
            add(part.index(base));
        for (const std::string& form : detachedForms(kParts[i], lemma))
            add(part.index(form));
    }
    return forms;
}

std::string WordNet::record(SynsetId id) const {
    return files_->parts[static_cast<std::size_t>(id.part)].dataFile.lineAt(id.offset);
}

std::optional<Synset> WordNet::synset(SynsetId id) const {
    auto parsed = parseSynsetRecord(record(id), id);
    if (!parsed) noteBadRecord();
    return parsed;
}

void WordNet::forEachLemma(const std::function<void(PartOfSpeech, std::string_view)>& visit) const {
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        FileBytes index;
        readWholeFile(files_->directory / ("index." + std::string(kFileSuffixes[i])),
                      kMaxDatabaseFileBytes, index);
        std::string_view rest = viewOf(index);
        while (!rest.empty()) {
            const auto end = std::min(rest.find('\n'), rest.size());
            const std::string_view line = rest.substr(0, end);
            rest.remove_prefix(std::min(end + 1, rest.size()));
            if (line.empty() || line.front() == ' ') continue;  // the licence header
            visit(kParts[i], firstField(line));
        }
    }
}

void WordNet::forEachException(
    const std::function<void(PartOfSpeech, std::string_view, std::string_view)>& visit) const {
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        std::string_view rest = viewOf(files_->parts[i].exceptionBytes);
        while (!rest.empty()) {
            const auto end = std::min(rest.find('\n'), rest.size());
            SpaceFields fields(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
            const std::string_view form = fields.next();
            for (auto base = fields.next(); !base.empty(); base = fields.next())
                visit(kParts[i], form, base);
        }
    }
}

void WordNet::forEachSynset(const std::function<void(const Synset&)>& visit) const {
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        FileBytes file;
        readWholeFile(files_->directory / ("data." + std::string(kFileSuffixes[i])),
                      kMaxDatabaseFileBytes, file);
        const std::string_view bytes = viewOf(file);
        std::size_t at = 0;
        while (at < bytes.size()) {
            const auto end = std::min(bytes.find('\n', at), bytes.size());
            const std::string_view line(bytes.data() + at, end - at);
            if (!line.empty() && line.front() != ' ')
                if (const auto synset = parseSynsetRecord(line, {kParts[i], at})) visit(*synset);
            at = end + 1;
        }
    }
}

const std::filesystem::path& WordNet::directory() const noexcept {
    return files_->directory;
}

std::vector<std::uintmax_t> WordNet::dataSizes() const {
    std::vector<std::uintmax_t> sizes;
    for (const Files::Part& part : files_->parts)
        sizes.push_back(part.dataFile.openedSize());
    return sizes;
}

void WordNet::noteBadRecord() const noexcept {
    int none = 0;
    warning_.compare_exchange_strong(none, 1);
}

std::string WordNet::takeWarning() const {
    int pending = 1;
    if (!warning_.compare_exchange_strong(pending, 2)) return {};
    if (!files_->indexDamage.empty())
        return "The WordNet index file " + files_->indexDamage + ", so some words are not found.";
    return "The WordNet database in \"" + files_->directory.string() +
           "\" is damaged or of another version: an index line points at no valid record, "
           "so some definitions are missing.";
}

}  // namespace lettrix::lexicon
