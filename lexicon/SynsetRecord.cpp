/*
 * Turns one data-file line into a Synset with its definition, words and typed links. The part
 * before the gloss is read through a single forward cursor, so the order of the next() calls is
 * the record's layout, and a field of no interest must still be consumed. A bad count or a line
 * that ends too soon gives up the whole record, while a pointer that cannot be understood costs
 * just that link.
 */
#include "lexicon/SynsetRecord.h"

#include <charconv>
#include <utility>

#include "lexicon/Gloss.h"
#include "lexicon/SpaceFields.h"

namespace lettrix::lexicon {
namespace {

// The whole field must be digits of the base: "1f" is 31 in base 16 but nothing in base 10, as are
// an empty field and a value beyond 64 bits.
std::optional<std::uint64_t> number(std::string_view field, int base = 10) noexcept {
    std::uint64_t value = 0;
    const auto [end, error] =
        std::from_chars(field.data(), field.data() + field.size(), value, base);
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

std::optional<PartOfSpeech> partOfLetter(std::string_view letter) noexcept {
    if (letter == "n") return PartOfSpeech::Noun;
    if (letter == "v") return PartOfSpeech::Verb;
    // Satellite adjectives ("s") lie in the same data file as the others, so their offsets belong
    // to the same part.
    if (letter == "a" || letter == "s") return PartOfSpeech::Adjective;
    if (letter == "r") return PartOfSpeech::Adverb;
    return std::nullopt;
}

std::optional<Link> linkOfSymbol(std::string_view symbol) noexcept {
    static constexpr std::pair<std::string_view, Link> kSymbols[] = {
        {"@", Link::Broader},  {"@i", Link::Broader}, {"~", Link::Narrower}, {"~i", Link::Narrower},
        {"#m", Link::PartOf},  {"#s", Link::PartOf},  {"#p", Link::PartOf},  {"%m", Link::HasPart},
        {"%s", Link::HasPart}, {"%p", Link::HasPart}, {"&", Link::Similar},  {"$", Link::Similar},
        {"^", Link::AlsoSee},  {"+", Link::Derived},  {"\\", Link::Derived}, {"<", Link::Derived},
        {"=", Link::Derived},  {"!", Link::Antonym},
    };
    for (const auto& [known, link] : kSymbols)
        if (symbol == known) return link;
    return std::nullopt;
}

}  // namespace

std::optional<Synset> parseSynsetRecord(std::string_view line, SynsetId id) {
    if (!isRecordAt(line, id.offset)) return std::nullopt;
    const auto bar = line.find(" | ");
    Synset synset{id,
                  {},
                  {},
                  std::string(glossDefinition(
                      bar == std::string_view::npos ? std::string_view{} : line.substr(bar + 3)))};
    SpaceFields fields(line.substr(0, bar));
    fields.next();  // offset
    fields.next();  // lex_filenum
    fields.next();  // ss_type
    // The word count is hexadecimal, "10" being sixteen words; the pointer count below is decimal.
    const auto words = number(fields.next(), 16);
    if (!words) return std::nullopt;
    for (std::uint64_t i = 0; i < *words; ++i) {
        const auto word = fields.next();
        // Each word is followed by its lex_id. A count too high ends here at the first missing
        // field, however large it is.
        if (word.empty() || fields.next().empty()) return std::nullopt;
        // Adjectives may carry a marker such as "(p)"; it is not part of the lemma.
        synset.words.emplace_back(word.substr(0, word.find('(')));
    }
    const auto pointers = number(fields.next());
    if (!pointers) return std::nullopt;
    for (std::uint64_t i = 0; i < *pointers; ++i) {
        const auto symbol = fields.next();
        const auto offset = number(fields.next());
        const auto part = partOfLetter(fields.next());
        // Fields stay empty once the line is used up, so checking the last of the four covers them
        // all. They are all consumed before the pointer is judged, which keeps the next one
        // aligned.
        if (fields.next().empty()) return std::nullopt;
        const auto link = linkOfSymbol(symbol);
        // "@ 00001740 n 0000" becomes a Broader link to the noun at offset 1740.
        if (offset && part && link) synset.links.push_back({*link, {*part, *offset}});
    }
    return synset;
}

}  // namespace lettrix::lexicon
