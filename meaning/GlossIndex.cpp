#include "GlossIndex.h"

#include <charconv>
#include <map>
#include <sstream>
#include <unordered_map>

#include "MeaningText.h"
#include "RecordFile.h"
#include "SpaceFields.h"
#include "text/Letter.h"

namespace lettrix::meaning {
namespace {

using lexicon::PartOfSpeech;

// The first few content words of a definition name its genus.
constexpr std::size_t kLeadingWords = 3;

// The installed index is about 10 MB; the limit only refuses absurd files.
constexpr std::uintmax_t kMaxIndexBytes = 128u * 1024u * 1024u;

constexpr char kPartLetters[] = {'n', 'v', 'a', 'r'};

std::string header(const lexicon::WordNet& wordnet) {
    std::string line = "  lettrix gloss index 2 of data files of";
    for (const auto size : wordnet.dataSizes())
        line.append(" ").append(std::to_string(size));
    return line.append(" bytes");
}

std::optional<PartOfSpeech> partOfLetter(char letter) noexcept {
    for (std::size_t i = 0; i < 4; ++i)
        if (letter == kPartLetters[i]) return static_cast<PartOfSpeech>(i);
    return std::nullopt;
}

constexpr auto lower = text::lowerCased;

}  // namespace

void GlossIndex::adoptDirectory(std::string bytes) {
    directoryBytes_ = std::make_unique<std::string>(std::move(bytes));
    directory_ = lexicon::SortedLines(*directoryBytes_);
}

GlossIndex GlossIndex::build(const lexicon::WordNet& wordnet) {
    // term -> postings as text; a std::map keeps the terms in byte order.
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
                line += leading ? text::upperCased(letter) : letter;
                line += std::to_string(synset.id.offset);
            }
        }
    });
    GlossIndex index;
    index.header_ = header(wordnet);
    std::string directory;
    for (const auto& [term, line] : postings) {
        directory.append(term).append(" ").append(std::to_string(index.postings_.size()));
        directory.append(" ").append(std::to_string(line.size())).append("\n");
        index.postings_.append(line).append("\n");
    }
    index.adoptDirectory(std::move(directory));
    return index;
}

std::optional<GlossIndex> GlossIndex::load(const std::filesystem::path& file,
                                           const lexicon::WordNet& wordnet) {
    GlossIndex index;
    if (!index.file_.open(file, kMaxIndexBytes).empty()) return std::nullopt;
    index.header_ = header(wordnet);
    if (index.file_.lineAt(0, index.header_.size() + 1) != index.header_) return std::nullopt;
    const std::uint64_t sizeLine = index.header_.size() + 1;
    const std::string size = index.file_.lineAt(sizeLine, 24);
    std::uint64_t directorySize = 0;
    const auto [end, error] =
        std::from_chars(size.data(), size.data() + size.size(), directorySize);
    if (size.empty() || error != std::errc() || end != size.data() + size.size())
        return std::nullopt;
    const std::uint64_t directoryStart = sizeLine + size.size() + 1;
    if (directorySize >
        index.file_.openedSize() - std::min(directoryStart, index.file_.openedSize()))
        return std::nullopt;
    index.adoptDirectory(index.file_.bytesAt(directoryStart, directorySize));
    if (index.directoryBytes_->size() != directorySize) return std::nullopt;
    index.postingsStart_ = directoryStart + directorySize;
    index.inFile_ = true;
    return index;
}

void GlossIndex::save(std::ostream& out) const {
    out << header_ << '\n' << directoryBytes_->size() << '\n' << *directoryBytes_;
    if (!inFile_)
        out << postings_;
    else
        out << file_.bytesAt(postingsStart_, file_.openedSize() - postingsStart_);
}

// The postings line of a term, found in the directory.
std::string GlossIndex::postingsText(std::string_view term) const {
    lexicon::SpaceFields fields(directory_.find(term));
    fields.next();  // the term
    std::uint64_t start = 0, length = 0;
    for (std::uint64_t* number : {&start, &length}) {
        const std::string_view field = fields.next();
        const auto [end, error] =
            std::from_chars(field.data(), field.data() + field.size(), *number);
        if (field.empty() || error != std::errc() || end != field.data() + field.size()) return {};
    }
    if (inFile_) return file_.bytesAt(postingsStart_ + start, static_cast<std::size_t>(length));
    if (start > postings_.size()) return {};
    return postings_.substr(start, length);
}

std::vector<GlossPosting> GlossIndex::postings(std::string_view term) const {
    std::vector<GlossPosting> found;
    if (term.empty() || term.find(' ') != std::string_view::npos) return found;
    const std::string line = postingsText(term);
    std::string_view rest = line;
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
