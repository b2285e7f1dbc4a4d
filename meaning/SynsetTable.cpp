#include "meaning/SynsetTable.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace lettrix::meaning {
namespace {

// The file, after its header line, is 32-bit little-endian numbers and then
// the lemmas:
//   synsets N, words W, links L, pool bytes P
//   five part starts: part p's rows are [start p, start p+1), the fifth is N
//   N + 1 rows of (offset, first word, first link), in part and offset
//     order; the last row (0, W, L) closes the one before it
//   W words: where each lemma starts in the pool
//   L links: kind << 29 | part << 27 | offset
//   P bytes of lemmas, each once and ended by a NUL
// The rows are searched in place, so loading the table is one read.
constexpr std::size_t kCounts = 4;
constexpr std::size_t kPartStarts = 5;
constexpr std::size_t kRowNumbers = 3;
constexpr std::uint32_t kOffsetBits = 27;
constexpr std::uint32_t kPartShift = 27;
constexpr std::uint32_t kLinkShift = 29;

// WordNet 3.0's longest lemma has 71 bytes.
constexpr std::size_t kLongestLemma = 128;

// The installed table is about 5 MB; the limit only refuses absurd files.
constexpr std::uintmax_t kMaxTableBytes = 128u * 1024u * 1024u;

std::string header(const lexicon::WordNet& wordnet) {
    std::string line = "  lettrix synset table 1 of data files of";
    for (const auto size : wordnet.dataSizes())
        line.append(" ").append(std::to_string(size));
    return line.append(" bytes\n");
}

void appendNumber(std::string& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xffu);
}

// The tables build() fills, before they become bytes.
struct Columns {
    std::vector<std::uint32_t> partStarts, rows, words, links;
    std::string pool;
    std::unordered_map<std::string, std::uint32_t> lemmaStarts;

    std::uint32_t lemmaAt(const std::string& lemma) {
        auto [at, added] = lemmaStarts.try_emplace(lemma, static_cast<std::uint32_t>(pool.size()));
        if (added) pool.append(lemma).push_back('\0');
        return at->second;
    }

    // False when a link's target lies beyond the offsets a link can hold.
    bool add(const lexicon::Synset& synset) {
        const auto part = static_cast<std::uint32_t>(synset.id.part);
        while (partStarts.size() <= part)
            partStarts.push_back(static_cast<std::uint32_t>(rows.size() / kRowNumbers));
        rows.push_back(static_cast<std::uint32_t>(synset.id.offset));
        rows.push_back(static_cast<std::uint32_t>(words.size()));
        rows.push_back(static_cast<std::uint32_t>(links.size()));
        for (const std::string& lemma : synset.words)
            words.push_back(lemmaAt(lemma));
        for (const auto& [link, target] : synset.links) {
            if (target.offset >> kOffsetBits) return false;
            links.push_back(static_cast<std::uint32_t>(link) << kLinkShift |
                            static_cast<std::uint32_t>(target.part) << kPartShift |
                            static_cast<std::uint32_t>(target.offset));
        }
        return true;
    }

    std::string bytes() {
        const auto synsets = static_cast<std::uint32_t>(rows.size() / kRowNumbers);
        while (partStarts.size() < kPartStarts)
            partStarts.push_back(synsets);
        std::string out;
        for (const std::size_t count :
             {rows.size() / kRowNumbers, words.size(), links.size(), pool.size()})
            appendNumber(out, static_cast<std::uint32_t>(count));
        for (const auto* column : {&partStarts, &rows})
            for (const std::uint32_t value : *column)
                appendNumber(out, value);
        for (const std::size_t last : {std::size_t{0}, words.size(), links.size()})
            appendNumber(out, static_cast<std::uint32_t>(last));
        for (const auto* column : {&words, &links})
            for (const std::uint32_t value : *column)
                appendNumber(out, value);
        return out.append(pool);
    }
};

}  // namespace

std::optional<SynsetTable> SynsetTable::build(const lexicon::WordNet& wordnet) {
    Columns columns;
    bool fits = true;
    wordnet.forEachSynset([&](const lexicon::Synset& synset) {
        if (fits && (synset.id.offset >> kOffsetBits || !columns.add(synset))) fits = false;
    });
    if (!fits) return std::nullopt;
    const std::string bytes = header(wordnet) + columns.bytes();
    SynsetTable table;
    table.bytes_.assign(bytes.begin(), bytes.end());
    table.body_ = header(wordnet).size();
    if (!table.adopt()) return std::nullopt;
    return table;
}

std::optional<SynsetTable> SynsetTable::load(const std::filesystem::path& file,
                                             const lexicon::WordNet& wordnet) {
    bool damaged = false;
    return load(file, wordnet, damaged);
}

std::optional<SynsetTable> SynsetTable::load(const std::filesystem::path& file,
                                             const lexicon::WordNet& wordnet, bool& damaged) {
    damaged = false;
    SynsetTable table;
    if (!lexicon::readWholeFile(file, kMaxTableBytes, table.bytes_).empty()) return std::nullopt;
    const std::string expected = header(wordnet);
    if (lexicon::viewOf(table.bytes_).substr(0, expected.size()) != expected) return std::nullopt;
    table.body_ = expected.size();
    if (!table.adopt()) {
        damaged = true;
        return std::nullopt;
    }
    return table;
}

bool SynsetTable::adopt() {
    if (bytes_.size() < body_ + 4 * (kCounts + kPartStarts)) return false;
    synsets_ = number(0);
    words_ = number(1);
    links_ = number(2);
    poolBytes_ = number(3);
    for (std::size_t p = 0; p < kPartStarts; ++p)
        partStarts_[p] = number(kCounts + p);
    rowsAt_ = kCounts + kPartStarts;
    wordsAt_ = rowsAt_ + kRowNumbers * (std::uint64_t{synsets_} + 1);
    linksAt_ = wordsAt_ + words_;
    poolAt_ = body_ + 4 * (linksAt_ + links_);
    // Every count is checked against the file's size, so no number read
    // later can lie beyond it; then every section is checked whole, so that
    // a lookup can trust what it reads: a damaged table is refused at once
    // rather than giving wrong words, or endless ones, later.
    if (std::uint64_t{poolAt_} + poolBytes_ != bytes_.size()) return false;
    if (partStarts_[0] != 0 || partStarts_[kPartStarts - 1] != synsets_) return false;
    if (!std::is_sorted(std::begin(partStarts_), std::end(partStarts_))) return false;
    // A link's target is checked as its synset is read: checking all of
    // them here would cost more than most searches.
    return rowsAreWhole() && wordsAreWhole();
}

// Each part's offsets rise, and each row's words and links follow the
// previous row's; the closing row ends them at the counts.
bool SynsetTable::rowsAreWhole() const noexcept {
    const auto at = [this](std::uint32_t row, std::size_t column) {
        return number(rowsAt_ + kRowNumbers * std::size_t{row} + column);
    };
    if (at(0, 1) != 0 || at(0, 2) != 0) return false;
    if (at(synsets_, 0) != 0 || at(synsets_, 1) != words_ || at(synsets_, 2) != links_)
        return false;
    for (std::size_t p = 0; p + 1 < kPartStarts; ++p)
        for (std::uint32_t row = partStarts_[p]; row < partStarts_[p + 1]; ++row) {
            if (at(row, 0) >> kOffsetBits) return false;
            if (row > partStarts_[p] && at(row, 0) <= at(row - 1, 0)) return false;
            if (at(row + 1, 1) < at(row, 1) || at(row + 1, 2) < at(row, 2)) return false;
        }
    return true;
}

// The pool ends with a NUL, so no lemma reads past it, and every word
// starts a lemma that is not empty. A lemma's length is checked as it is
// read: scanning the whole pool here would cost more than most searches.
bool SynsetTable::wordsAreWhole() const noexcept {
    const std::string_view pool(bytes_.data() + poolAt_, poolBytes_);
    if (!pool.empty() && pool.back() != '\0') return false;
    for (std::uint32_t w = 0; w < words_; ++w) {
        const std::uint32_t at = number(wordsAt_ + w);
        if (at >= pool.size() || pool[at] == '\0' || (at > 0 && pool[at - 1] != '\0')) return false;
    }
    return true;
}

lexicon::SynsetId SynsetTable::target(std::uint32_t link) noexcept {
    return {static_cast<lexicon::PartOfSpeech>((link >> kPartShift) & 3u),
            link & ((std::uint32_t{1} << kOffsetBits) - 1)};
}

std::optional<std::uint32_t> SynsetTable::rowOf(lexicon::SynsetId id) const noexcept {
    const auto part = static_cast<std::size_t>(id.part);
    if (part + 1 >= kPartStarts) return std::nullopt;
    // Rows are numbered; a row's offset is its first number.
    std::uint32_t low = partStarts_[part];
    std::uint32_t high = partStarts_[part + 1];
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        if (number(rowsAt_ + kRowNumbers * middle) < id.offset)
            low = middle + 1;
        else
            high = middle;
    }
    if (low == partStarts_[part + 1] || number(rowsAt_ + kRowNumbers * low) != id.offset)
        return std::nullopt;
    return low;
}

void SynsetTable::forEachLemma(const std::function<void(std::string_view)>& visit) const {
    std::string_view pool(bytes_.data() + poolAt_, poolBytes_);
    while (!pool.empty()) {
        const std::size_t end = pool.find('\0');
        visit(pool.substr(0, end));
        pool.remove_prefix(std::min(end + 1, pool.size()));
    }
}

bool SynsetTable::damaged() const noexcept {
    return damaged_->load(std::memory_order_relaxed);
}

void SynsetTable::save(std::ostream& out) const {
    out.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
}

std::uint32_t SynsetTable::number(std::size_t index) const noexcept {
    unsigned char b[4];
    std::memcpy(b, bytes_.data() + body_ + 4 * index, 4);
    return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
           std::uint32_t{b[3]} << 24;
}

std::optional<std::string_view> SynsetTable::lemma(std::uint32_t start) const noexcept {
    const std::string_view pool(bytes_.data() + poolAt_, poolBytes_);
    const std::string_view rest = pool.substr(start, kLongestLemma + 1);
    const std::size_t end = rest.find('\0');
    if (end == std::string_view::npos) return std::nullopt;
    return rest.substr(0, end);
}

std::optional<lexicon::Synset> SynsetTable::synset(lexicon::SynsetId id) const {
    const auto found = rowOf(id);
    if (!found) return std::nullopt;
    const std::size_t row = rowsAt_ + kRowNumbers * std::size_t{*found};
    const std::uint32_t firstWord = number(row + 1), endWord = number(row + 4);
    const std::uint32_t firstLink = number(row + 2), endLink = number(row + 5);
    lexicon::Synset synset{id, {}, {}, {}};
    synset.words.reserve(endWord - firstWord);
    for (std::uint32_t w = firstWord; w < endWord; ++w) {
        // A lemma longer than any of WordNet's is damage, told as a link
        // to nowhere is.
        const auto word = lemma(number(wordsAt_ + w));
        if (!word) {
            damaged_->store(true, std::memory_order_relaxed);
            return std::nullopt;
        }
        synset.words.emplace_back(*word);
    }
    synset.links.reserve(endLink - firstLink);
    for (std::uint32_t l = firstLink; l < endLink; ++l) {
        const std::uint32_t link = number(linksAt_ + l);
        // A link to no synset of the table is damage: the record is then
        // left to the data files, and the table told damaged.
        if (!rowOf(target(link))) {
            damaged_->store(true, std::memory_order_relaxed);
            return std::nullopt;
        }
        synset.links.push_back({static_cast<lexicon::Link>(link >> kLinkShift), target(link)});
    }
    return synset;
}

}  // namespace lettrix::meaning
