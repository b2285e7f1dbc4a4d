/*
 * Cuts a thesaurus text into entries once and parses their terms only when asked. open maps the
 * file and hands a copy of its bytes to fromText, which converts it to UTF-8 where needed, fixes
 * it on the heap and sorts the entry positions by head. termsOf finds a head by binary search in
 * that order, and termsIn splits the meaning lines into terms. The entries are views into text_,
 * so that string has to live as long as they do.
 */
#include "lexicon/MythesThesaurus.h"

#include <algorithm>
#include <charconv>

#include "lexicon/MappedFile.h"

namespace lettrix::lexicon {
namespace {

// The largest thesaurus Debian ships (German) has 29 MB.
constexpr std::uintmax_t kMaxThesaurusBytes = 256u * 1024u * 1024u;

// A Latin-1 byte is its own code point, so those from 0x80 up take two UTF-8 bytes: 0xE9 becomes
// 0xC3 (0xC0 with the top two bits) and 0xA9 (0x80 with the low six).
std::string latin1ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text.push_back(c);
        } else {
            text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return text;
}

// The line at `position`, without its line end; moves `position` past it.
std::string_view nextLine(std::string_view text, std::size_t& position) {
    // The last line may lack a line end; find then gives npos, which min turns into the end of the
    // text.
    const std::size_t end = std::min(text.find('\n', position), text.size());
    std::string_view line = text.substr(position, end - position);
    position = end < text.size() ? end + 1 : end;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// "Geld (Oberbegriff)" -> Geld, broader; "Firmen-Und (ugs.)" -> Firmen-Und.
ThesaurusTerm termOf(std::string_view field) {
    ThesaurusTerm term;
    // Looked for in the whole field, since the cut at " (" below removes the mark together with
    // the other notes.
    term.broader = field.find("(Oberbegriff)") != std::string_view::npos;
    const std::size_t note = field.find(" (");
    term.text =
        std::string(trimmed(note == std::string_view::npos ? field : field.substr(0, note)));
    return term;
}

}  // namespace

std::optional<MythesThesaurus> MythesThesaurus::open(const std::filesystem::path& base,
                                                     std::string& error) {
    std::filesystem::path dat = base;
    // Appends to the file name itself, so a dot already in `base` is kept.
    dat += ".dat";
    MappedFile file;
    if (std::string reason = file.open(dat, kMaxThesaurusBytes); !reason.empty()) {
        error = "Cannot read the thesaurus \"" + dat.string() + "\": " + reason;
        return std::nullopt;
    }
    // Copied because the mapping ends with `file` on return.
    return fromText(std::string(file.bytes()));
}

MythesThesaurus MythesThesaurus::fromText(std::string text) {
    MythesThesaurus thesaurus;
    std::size_t position = 0;
    const std::string_view encoding = nextLine(text, position);
    // `encoding` views `text` and is not used after this assignment. `position` still fits the
    // converted text when the first line is ASCII, which the conversion leaves byte for byte.
    if (encoding.starts_with("ISO8859") || encoding.starts_with("ISO-8859"))
        text = latin1ToUtf8(text);
    // Has to happen before any view is taken, since moving a string can move its characters.
    thesaurus.text_ = std::make_unique<const std::string>(std::move(text));
    const std::string_view all = *thesaurus.text_;
    while (position < all.size()) {
        const std::string_view head = nextLine(all, position);
        // The last bar separates the count, so a head may itself contain bars. Lines without a bar
        // or without a head are passed over.
        const std::size_t bar = head.rfind('|');
        if (bar == std::string_view::npos || bar == 0) continue;
        // Stays 0 when no number can be read; the entry then has no meanings, and the lines after
        // it are tried as heads.
        std::size_t count = 0;
        std::from_chars(head.data() + bar + 1, head.data() + head.size(), count);
        const std::size_t begin = position;
        for (std::size_t i = 0; i < count && position < all.size(); ++i)
            nextLine(all, position);
        thesaurus.entries_.push_back({head.substr(0, bar), all.substr(begin, position - begin)});
    }
    thesaurus.byHead_.resize(thesaurus.entries_.size());
    for (std::size_t i = 0; i < thesaurus.byHead_.size(); ++i)
        thesaurus.byHead_[i] = i;
    // Positions are sorted instead of entries, which keeps entries_ in file order for
    // forEachEntry. The stable sort leaves entries with equal heads in file order too.
    std::stable_sort(thesaurus.byHead_.begin(), thesaurus.byHead_.end(),
                     [&](std::size_t a, std::size_t b) {
                         return thesaurus.entries_[a].head < thesaurus.entries_[b].head;
                     });
    return thesaurus;
}

std::vector<ThesaurusTerm> MythesThesaurus::termsIn(const Entry& entry) const {
    std::vector<ThesaurusTerm> terms;
    std::size_t position = 0;
    while (position < entry.meanings.size()) {
        const std::string_view line = nextLine(entry.meanings, position);
        // The first field is the part of speech.
        for (std::size_t at = line.find('|'); at != std::string_view::npos;) {
            // In "(noun)|a|b" the bars are at 6 and 8: the first round takes one character from 7,
            // "a", and the second, with no further bar, runs to the line's end for "b".
            const std::size_t next = line.find('|', at + 1);
            const std::string_view field =
                line.substr(at + 1, (next == std::string_view::npos ? line.size() : next) - at - 1);
            if (ThesaurusTerm term = termOf(field); !term.text.empty())
                terms.push_back(std::move(term));
            at = next;
        }
    }
    return terms;
}

std::vector<ThesaurusTerm> MythesThesaurus::termsOf(std::string_view word) const {
    std::vector<ThesaurusTerm> terms;
    // Uses the same bytewise order as the sort in fromText; a different comparison would make the
    // search miss heads.
    auto at =
        std::lower_bound(byHead_.begin(), byHead_.end(), word,
                         [&](std::size_t i, std::string_view w) { return entries_[i].head < w; });
    // A head filed more than once contributes the terms of all its entries.
    for (; at != byHead_.end() && entries_[*at].head == word; ++at) {
        std::vector<ThesaurusTerm> more = termsIn(entries_[*at]);
        terms.insert(terms.end(), std::make_move_iterator(more.begin()),
                     std::make_move_iterator(more.end()));
    }
    return terms;
}

}  // namespace lettrix::lexicon
