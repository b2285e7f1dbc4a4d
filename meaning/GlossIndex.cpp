#include "GlossIndex.h"

#include <charconv>
#include <map>
#include <sstream>
#include <unordered_map>

#include "MeaningText.h"
#include "RecordFile.h"

namespace lettrix::meaning {
namespace {

using lexicon::PartOfSpeech;

// The first few content words of a definition name its genus.
constexpr std::size_t kLeadingWords = 3;

// The installed index is about 10 MB; the limit only refuses absurd files.
constexpr std::uintmax_t kMaxIndexBytes = 128u * 1024u * 1024u;

constexpr char kPartLetters[] = {'n', 'v', 'a', 'r'};

std::string header(const lexicon::WordNet& wordnet) {
    std::string line = "  lettrix gloss index of data files of";
    for (const auto size : wordnet.dataSizes())
        line.append(" ").append(std::to_string(size));
    return line.append(" bytes");
}

std::optional<PartOfSpeech> partOfLetter(char letter) noexcept {
    for (std::size_t i = 0; i < 4; ++i)
        if (letter == kPartLetters[i]) return static_cast<PartOfSpeech>(i);
    return std::nullopt;
}

char lower(char c) noexcept {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

void GlossIndex::adopt(std::string bytes) {
    bytes_ = std::move(bytes);
    lines_ = lexicon::SortedLines(bytes_);
}

GlossIndex GlossIndex::build(const lexicon::WordNet& wordnet) {
    // term -> postings as text; a std::map writes the lines in byte order.
    std::map<std::string, std::string> postings;
    std::unordered_map<std::string, std::vector<std::string>> formsOf;
    wordnet.forEachSynset([&](const lexicon::Synset& synset) {
        const MeaningText text = parseMeaningText(synset.definition);
        std::vector<std::string> filed;  // each term once a synset
        std::size_t contentSeen = 0;
        for (std::size_t i = 0; i < text.words.size(); ++i) {
            if (!text.content[i]) continue;
            const bool leading = contentSeen++ < kLeadingWords;
            auto [known, added] = formsOf.try_emplace(text.words[i]);
            if (added) {
                known->second = wordnet.baseForms(text.words[i]);
                if (known->second.empty()) known->second.push_back(text.words[i]);
            }
            for (const std::string& term : known->second) {
                if (std::find(filed.begin(), filed.end(), term) != filed.end()) continue;
                filed.push_back(term);
                std::string& line = postings[term];
                const char letter = kPartLetters[static_cast<std::size_t>(synset.id.part)];
                line += ' ';
                line += leading ? static_cast<char>(letter - 'a' + 'A') : letter;
                line += std::to_string(synset.id.offset);
            }
        }
    });
    std::string bytes = header(wordnet) + "\n";
    for (const auto& [term, line] : postings)
        bytes.append(term).append(line).append("\n");
    GlossIndex index;
    index.adopt(std::move(bytes));
    return index;
}

std::optional<GlossIndex> GlossIndex::load(const std::filesystem::path& file,
                                           const lexicon::WordNet& wordnet) {
    GlossIndex index;
    if (!index.file_.open(file, kMaxIndexBytes).empty()) return std::nullopt;
    const std::string expected = header(wordnet);
    if (index.file_.lineAt(0, expected.size() + 1) != expected) return std::nullopt;
    index.bodyStart_ = expected.size() + 1;
    index.inFile_ = true;
    return index;
}

void GlossIndex::save(std::ostream& out) const {
    if (!inFile_) {
        out << bytes_;
        return;
    }
    for (std::uint64_t at = 0;;) {
        const std::string line = file_.lineAt(at, std::size_t{1} << 26);
        if (at >= file_.openedSize()) break;
        out << line << '\n';
        at += line.size() + 1;
    }
}

std::vector<GlossPosting> GlossIndex::postings(std::string_view term) const {
    std::vector<GlossPosting> found;
    if (term.empty() || term.find(' ') != std::string_view::npos) return found;
    const std::string line = inFile_ ? file_.findSorted(term, bodyStart_) : std::string();
    std::string_view rest = inFile_ ? std::string_view(line) : lines_.find(term);
    rest.remove_prefix(std::min(rest.size(), term.size()));
    while (!rest.empty()) {
        while (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
        const std::string_view field = rest.substr(0, rest.find(' '));
        rest.remove_prefix(field.size());
        if (field.size() < 2) continue;
        const auto part = partOfLetter(lower(field.front()));
        std::uint64_t offset = 0;
        const auto [end, error] =
            std::from_chars(field.data() + 1, field.data() + field.size(), offset);
        if (!part || error != std::errc() || end != field.data() + field.size()) continue;
        found.push_back({{*part, offset}, field.front() != lower(field.front())});
    }
    return found;
}

}  // namespace lettrix::meaning
