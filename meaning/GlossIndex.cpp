#include "meaning/GlossIndex.h"

#include <atomic>
#include <charconv>
#include <map>
#include <sstream>
#include <unordered_map>

#include "lexicon/RecordFile.h"
#include "lexicon/SpaceFields.h"
#include "meaning/MeaningText.h"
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

bool wholeNumber(std::string_view field, std::uint64_t& value) noexcept {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return !field.empty() && error == std::errc() && end == field.data() + field.size();
}

// A directory line "term start length": its three fields.
struct DirectoryLine {
    std::string_view term;
    std::uint64_t start = 0, length = 0;
};

std::optional<DirectoryLine> directoryLine(std::string_view line) {
    lexicon::SpaceFields fields(line);
    DirectoryLine parsed{fields.next()};
    if (parsed.term.empty() || !wholeNumber(fields.next(), parsed.start) ||
        !wholeNumber(fields.next(), parsed.length) || !fields.next().empty())
        return std::nullopt;
    return parsed;
}

// The directory's lines are "term start length", the terms in rising byte
// order, and each term's postings line starts where the one before it ended
// (past its line end), the first at the start, the last ending with the
// file. The ends are checked when the file is loaded; each line, with its
// neighbours, when it is looked up, since checking all 47,000 would cost
// more than most searches.
bool directoryEndsAreWhole(std::string_view directory, std::uint64_t postingsSize) {
    if (directory.empty()) return postingsSize == 0;
    if (directory.back() != '\n') return false;
    const auto first = directoryLine(directory.substr(0, directory.find('\n')));
    directory.remove_suffix(1);
    const auto last = directoryLine(directory.substr(directory.rfind('\n') + 1));
    return first && last && first->start == 0 && last->start < postingsSize &&
           last->length < postingsSize && last->start + last->length + 1 == postingsSize;
}

// A posting's field: the part letter, upper case for a leading word, and
// the synset's offset.
std::optional<GlossPosting> postingOf(std::string_view field) {
    if (field.size() < 2) return std::nullopt;
    const auto part = partOfLetter(lower(field.front()));
    std::uint64_t offset = 0;
    if (!part || !wholeNumber(field.substr(1), offset)) return std::nullopt;
    return GlossPosting{{*part, offset}, field.front() != lower(field.front())};
}

}  // namespace

bool GlossIndex::damaged() const noexcept {
    return damaged_ && damaged_->load(std::memory_order_relaxed);
}

void GlossIndex::noteDamage() const noexcept {
    if (damaged_) damaged_->store(true, std::memory_order_relaxed);
}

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
    bool damaged = false;
    return load(file, wordnet, damaged);
}

std::optional<GlossIndex> GlossIndex::load(const std::filesystem::path& file,
                                           const lexicon::WordNet& wordnet, bool& damaged) {
    damaged = false;
    GlossIndex index;
    if (!index.file_.open(file, kMaxIndexBytes).empty()) return std::nullopt;
    index.header_ = header(wordnet);
    if (index.file_.lineAt(0, index.header_.size() + 1) != index.header_) return std::nullopt;
    // Made from this database: from here on, whatever does not hold
    // together is damage.
    damaged = true;
    const std::uint64_t sizeLine = index.header_.size() + 1;
    const std::string size = index.file_.lineAt(sizeLine, 24);
    std::uint64_t directorySize = 0;
    if (!wholeNumber(size, directorySize)) return std::nullopt;
    const std::uint64_t directoryStart = sizeLine + size.size() + 1;
    if (directorySize >
        index.file_.openedSize() - std::min(directoryStart, index.file_.openedSize()))
        return std::nullopt;
    index.adoptDirectory(index.file_.bytesAt(directoryStart, directorySize));
    if (index.directoryBytes_->size() != directorySize) return std::nullopt;
    index.postingsStart_ = directoryStart + directorySize;
    if (!directoryEndsAreWhole(*index.directoryBytes_,
                               index.file_.openedSize() - index.postingsStart_))
        return std::nullopt;
    index.inFile_ = true;
    damaged = false;
    return index;
}

void GlossIndex::save(std::ostream& out) const {
    out << header_ << '\n' << directoryBytes_->size() << '\n' << *directoryBytes_;
    if (!inFile_)
        out << postings_;
    else
        out << file_.bytesAt(postingsStart_, file_.openedSize() - postingsStart_);
}

// The postings line of a term, found in the directory, with the line end
// before it and its own; empty, and the index told damaged, when the line
// or its neighbours do not hold together.
std::string GlossIndex::postingsText(std::string_view term) const {
    const std::string_view directory = *directoryBytes_;
    const std::string_view line = directory_.find(term);
    if (line.empty()) return {};
    const std::size_t lineStart = static_cast<std::size_t>(line.data() - directory.data());
    const std::size_t lineEnd = lineStart + line.size();
    const auto self = directoryLine(line);
    const std::uint64_t size = inFile_ ? file_.openedSize() - postingsStart_ : postings_.size();
    bool whole = self && lineEnd < directory.size() && directory[lineEnd] == '\n';
    if (whole && lineEnd + 1 < directory.size()) {
        const std::string_view rest = directory.substr(lineEnd + 1);
        const auto next = directoryLine(rest.substr(0, rest.find('\n')));
        whole = next && next->term > self->term && next->start == self->start + self->length + 1;
    } else if (whole) {
        whole = self->start + self->length + 1 == size;
    }
    if (whole && lineStart > 0) {
        const std::size_t before = directory.rfind('\n', lineStart - 2);
        const std::size_t from = before == std::string_view::npos ? 0 : before + 1;
        const auto previous = directoryLine(directory.substr(from, lineStart - 1 - from));
        whole = previous && previous->term < self->term &&
                previous->start + previous->length + 1 == self->start;
    }
    if (!whole || self->start + self->length >= size) {
        noteDamage();
        return {};
    }
    // One byte before the line, which ends the line before it (or the
    // directory), and the line with its end.
    const std::uint64_t from = self->start == 0 ? 0 : self->start - 1;
    const auto count = static_cast<std::size_t>(self->start + self->length + 1 - from);
    std::string text = inFile_ ? file_.bytesAt(postingsStart_ + from, count)
                               : postings_.substr(static_cast<std::size_t>(from), count);
    if (self->start == 0) text.insert(text.begin(), '\n');
    return text;
}

std::vector<GlossPosting> GlossIndex::postings(std::string_view term) const {
    std::vector<GlossPosting> found;
    if (term.empty() || term.find(' ') != std::string_view::npos) return found;
    const std::string line = postingsText(term);
    if (line.empty()) return found;
    // A line is fields each after a blank, in part and offset order, and
    // its line end: anything else is a damaged file, which gives nothing
    // rather than some other term's definitions.
    std::string_view rest(line);
    bool whole = line.size() >= 2 && rest.front() == '\n' && rest.back() == '\n';
    rest.remove_prefix(1);
    rest.remove_suffix(1);
    while (whole && !rest.empty()) {
        whole = rest.front() == ' ';
        rest.remove_prefix(1);
        const std::string_view field = rest.substr(0, rest.find(' '));
        rest.remove_prefix(field.size());
        const auto posting = postingOf(field);
        whole = whole && posting && (found.empty() || found.back().synset < posting->synset);
        if (whole) found.push_back(*posting);
    }
    if (whole) return found;
    noteDamage();
    return {};
}

}  // namespace lettrix::meaning
