/*
 * Loads a two-file thesaurus whole into memory and ranks the terms that share a meaning with a
 * word. Loading passes the bytes of both files to the parser, which checks the numbers and the
 * terms' order once and records offsets into those bytes. Lookups then index through the offsets
 * without checking again, so a change to the parser's checks also changes what they may rely on. A
 * word is found by binary search in the case-folded order, and its neighbours of equal letters are
 * taken with it.
 */
#include "meaning/Thesaurus.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "lexicon/MappedFile.h"
#include "meaning/QuotedPath.h"

namespace lettrix::meaning {
namespace {

// The installed files are 394 KB and 126 KB; the limit only refuses absurd
// files.
constexpr std::uintmax_t kMaxFileBytes = 16u * 1024u * 1024u;
constexpr std::size_t kLongestTerm = 64;
// Doubles as the ceiling on counts: parse() refuses files with so many terms or meanings that a
// number would reach this mark.
constexpr std::uint16_t kEnd = 0xffff;

char folded(char c) noexcept {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The terms' order: their letters case folded, as the file sorts them.
int compareFolded(std::string_view a, std::string_view b) noexcept {
    // A term that begins another sorts first, "cat" before "cats". Bytes compare as unsigned, so
    // the order does not depend on whether char is signed.
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(folded(a[i]));
        const auto y = static_cast<unsigned char>(folded(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// The caller must make sure that at + 1 is inside `bytes`. The bytes 01 02 give 258; without the
// unsigned casts a byte from 80 up could turn negative and spoil the sum.
std::uint16_t numberAt(const std::string& bytes, std::size_t at) noexcept {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) << 8 |
                                      static_cast<unsigned char>(bytes[at + 1]));
}

// Walks the numbers from `at` to their end mark, each checked below
// `limit`; the position past the mark, or nothing when they run off the
// end or one is out of range.
std::optional<std::size_t> skipNumbers(const std::string& bytes, std::size_t at, std::size_t limit,
                                       std::size_t& count, std::uint16_t& largest) {
    count = 0;
    // An odd byte left at the end is not read as half a number; the loop ends and the walk fails
    // for want of its mark. `count` starts afresh on each call, while `largest` carries on over
    // calls, so one variable gathers the maximum of a whole file.
    for (; at + 1 < bytes.size(); at += 2) {
        const std::uint16_t number = numberAt(bytes, at);
        if (number == kEnd) return at + 2;
        if (number >= limit) return std::nullopt;
        largest = std::max(largest, number);
        ++count;
    }
    return std::nullopt;
}

bool isTermByte(char c) noexcept {
    // Bytes from 80 up fail one of the two tests whether char is signed or not. A blank is refused
    // because the file writes it as ':'.
    return c > ' ' && c < 0x7f;
}

}  // namespace

std::filesystem::path defaultThesaurusDirectory() {
    return "/usr/share/aiksaurus";
}

ThesaurusLoad Thesaurus::load(const std::filesystem::path& directory) {
    ThesaurusLoad load;
    const auto wordsFile = directory / "words.dat", meaningsFile = directory / "meanings.dat";
    std::error_code error;
    // With an error code given, exists() does not throw, and a path that cannot be examined counts
    // as absent. When just one file is absent the load goes on to the read.
    if (directory.empty() || (!std::filesystem::exists(wordsFile, error) &&
                              !std::filesystem::exists(meaningsFile, error)))
        return load;  // not installed: nothing to say
    std::string words, meanings;
    for (const auto& each : {std::pair{&wordsFile, &words}, std::pair{&meaningsFile, &meanings}}) {
        const std::filesystem::path* file = each.first;
        std::string* bytes = each.second;
        std::size_t size = 0;
        const auto reason = lexicon::readWholeFile(
            *file, kMaxFileBytes,
            [bytes](std::size_t count) {
                bytes->resize(count);
                return bytes->data();
            },
            size);
        if (!reason.empty()) return {std::nullopt, quoted(*file) + ": " + reason};
        // parse() takes the string's length for the end of the file, so the string must be exactly
        // as long as the reader reports.
        bytes->resize(size);
    }
    std::string damage;
    load.thesaurus = parse(std::move(words), std::move(meanings), damage);
    if (!load.thesaurus) load.damage = quoted(directory / damage) + " is damaged";
    return load;
}

std::optional<Thesaurus> Thesaurus::parse(std::string words, std::string meanings,
                                          std::string& damage) {
    // Terms and meanings are kept as offsets, not as views or pointers, so they stay valid when
    // the object and its strings are moved. `damage` is set ahead of each stage's checks, so that
    // an early return leaves the right file named.
    Thesaurus thesaurus;
    thesaurus.words_ = std::move(words);
    thesaurus.meanings_ = std::move(meanings);
    const std::string& w = thesaurus.words_;
    const std::string& m = thesaurus.meanings_;
    // Terms may repeat with other capitals ("Mercury", "mercury"), so the
    // order is checked case folded, equal allowed.
    // The meanings first, so that each term's numbers can be checked
    // against their count; their own numbers are checked against the
    // terms' count afterwards.
    std::size_t count = 0;
    std::uint16_t largestTerm = 0, largestMeaning = 0;
    for (std::size_t at = 0; at < m.size();) {
        thesaurus.meaningStarts_.push_back(static_cast<std::uint32_t>(at));
        const auto next = skipNumbers(m, at, kEnd, count, largestTerm);
        damage = "meanings.dat";
        // related() reads the first two numbers of a meaning unchecked, so a meaning with fewer is
        // refused here.
        if (!next || count < 2 || thesaurus.meaningStarts_.size() >= kEnd) return std::nullopt;
        at = *next;
    }
    damage = "words.dat";
    for (std::size_t at = 0; at < w.size();) {
        const std::size_t nul = w.find('\0', at);
        if (nul == std::string::npos || nul == at || nul - at > kLongestTerm) return std::nullopt;
        if (!std::all_of(w.begin() + static_cast<std::ptrdiff_t>(at),
                         w.begin() + static_cast<std::ptrdiff_t>(nul), isTermByte))
            return std::nullopt;
        const Term term{static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(nul - at),
                        static_cast<std::uint32_t>(nul + 1)};
        if (!thesaurus.terms_.empty()) {
            const Term& last = thesaurus.terms_.back();
            if (compareFolded(std::string_view(w).substr(last.text, last.length),
                              std::string_view(w).substr(term.text, term.length)) > 0)
                return std::nullopt;
        }
        // The limit is the number of meanings, so each number kept can index meaningStarts_. A
        // term with no numbers before its mark is accepted.
        const auto next =
            skipNumbers(w, nul + 1, thesaurus.meaningStarts_.size(), count, largestMeaning);
        if (!next || thesaurus.terms_.size() >= kEnd) return std::nullopt;
        thesaurus.terms_.push_back(term);
        at = *next;
    }
    damage = "meanings.dat";
    // The check that had to wait until the terms were counted. Without the test for empty, two
    // empty files would be refused, as 0 >= 0; they give an empty thesaurus instead.
    if (!thesaurus.meaningStarts_.empty() && largestTerm >= thesaurus.terms_.size())
        return std::nullopt;
    damage.clear();
    return thesaurus;
}

std::vector<std::uint16_t> Thesaurus::numbersAt(const std::string& bytes, std::size_t at) const {
    std::vector<std::uint16_t> numbers;
    for (; at + 1 < bytes.size() && numberAt(bytes, at) != kEnd; at += 2)
        numbers.push_back(numberAt(bytes, at));
    return numbers;
}

std::string_view Thesaurus::textOf(std::uint32_t term) const noexcept {
    return std::string_view(words_).substr(terms_[term].text, terms_[term].length);
}

std::optional<std::uint32_t> Thesaurus::termOf(std::string_view word) const {
    std::string written(word);
    std::replace(written.begin(), written.end(), ' ', ':');
    // Finds the first term not less than the word, so of "Mercury" and "mercury" the one earlier
    // in the file is returned, and related() can walk forward from it.
    const auto found = std::partition_point(terms_.begin(), terms_.end(), [&](const Term& term) {
        return compareFolded(std::string_view(words_).substr(term.text, term.length), written) < 0;
    });
    const auto term = static_cast<std::uint32_t>(found - terms_.begin());
    if (found == terms_.end() || compareFolded(textOf(term), written) != 0) return std::nullopt;
    return term;
}

std::vector<std::pair<std::string, double>> Thesaurus::related(std::string_view word) const {
    std::vector<std::pair<std::string, double>> found;
    const auto first = termOf(word);
    if (!first) return found;
    // Every term of these letters, whatever its capitals ("Mercury",
    // "mercury"), in the file's order.
    std::vector<std::uint16_t> meanings, selves;
    for (std::uint32_t t = *first;
         t < terms_.size() && compareFolded(textOf(t), textOf(*first)) == 0; ++t) {
        const auto more = numbersAt(words_, terms_[t].numbers);
        meanings.insert(meanings.end(), more.begin(), more.end());
        selves.push_back(static_cast<std::uint16_t>(t));
    }
    std::unordered_map<std::uint16_t, double> closeness;
    for (std::size_t rank = 0; rank < meanings.size(); ++rank) {
        // The size counts the two naming numbers too. With 6 numbers the divisor is log2(8) = 3,
        // so the word's first meaning weighs 1/3 and its sixth, at rank 5, 1/6.
        const auto members = numbersAt(meanings_, meaningStarts_[meanings[rank]]);
        // A small meaning is a close one; the first two numbers name it.
        const double weight = 1.0 / ((1.0 + 0.2 * static_cast<double>(rank)) *
                                     std::log2(2.0 + static_cast<double>(members.size())));
        // Starts past the two naming numbers, which would otherwise be counted again as members. A
        // member found in several meanings sums their weights.
        for (std::size_t i = 2; i < members.size(); ++i) {
            const bool names = members[i] == members[0] || members[i] == members[1];
            if (std::find(selves.begin(), selves.end(), members[i]) == selves.end())
                closeness[members[i]] += names ? 2 * weight : weight;
        }
    }
    // Stays 0 only when nothing was found, and then the division below is not reached. The closest
    // term gets exactly 1.
    double most = 0;
    for (const auto& [member, value] : closeness)
        most = std::max(most, value);
    for (const auto& [member, value] : closeness) {
        std::string text(textOf(member));
        for (char& c : text)
            c = c == ':' ? ' ' : folded(c);
        found.emplace_back(std::move(text), value / most);
    }
    // The map yields its entries in no fixed order, so ties are settled by the text to keep the
    // result the same from run to run.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    return found;
}

}  // namespace lettrix::meaning
