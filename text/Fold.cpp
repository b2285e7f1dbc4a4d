/*
 * Turns a spelling into the letters a grid holds, one byte each. Both entry points hand back or
 * copy a spelling that needs no folding; otherwise they settle the encoding for the whole word and
 * walk it from left to right. Runs of ASCII are copied as they are, and each other character is
 * decoded to a code point and folded. The language's own rules are tried before the general
 * tables, so a letter such as ñ or ä gets its special treatment first.
 */
#include "text/Fold.h"

#include <algorithm>

namespace lettrix::text {
namespace {

// The letters of U+00C0..U+00FF with their marks dropped ("" where the code
// is a sign, × and ÷), in their case.
constexpr std::string_view kLatin1[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
    "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};

// The base letters of U+0100..U+017F, small; 'J' stands for ij and 'O' for
// oe, the two that fold to two letters.
constexpr std::string_view kLatinExtendedA =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiJJjjkkkllllllllllnnnnnnnnnoooooo"
    "OOrrrrrrsssssssstttttt"
    "uuuuuuuuuuuuwwyyyzzzzzzs";
// The table is indexed by the code less 0x100 without a further check, so it needs one entry for
// each of the 128 codes.
static_assert(kLatinExtendedA.size() == 128);

// Capitals and small letters alternate here, but which of them is even changes along the way: Š is
// 0x160 and even, Ž is 0x17D and odd. The codes between the ranges, 0x138 and 0x149, are small
// letters without a partner in this block. 0x178 is Ÿ, whose small form lies in Latin-1.
bool isExtendedCapital(char32_t code) noexcept {
    if (code <= 0x137) return code % 2 == 0;
    if (code >= 0x139 && code <= 0x148) return code % 2 == 1;
    if (code >= 0x14A && code <= 0x177) return code % 2 == 0;
    if (code == 0x178) return true;
    if (code >= 0x179 && code <= 0x17E) return code % 2 == 1;
    return false;
}

// Only the first letter is raised, so Œ becomes "Oe" and not "OE".
void appendCased(std::string_view small, bool capital, std::string& letters) {
    for (std::size_t i = 0; i < small.size(); ++i)
        letters += capital && i == 0 ? upperCased(small[i]) : small[i];
}

void appendExtendedA(char32_t code, std::string& letters) {
    // The caller must have checked that the code lies in 0x100..0x17F. For œ, 0x153, the index is
    // 83 and the entry is 'O', which stands for "oe".
    const char base = kLatinExtendedA[code - 0x100];
    // In the plain case the view points at the local variable above, so it must not be kept beyond
    // this function.
    const std::string_view small = base == 'J'   ? "ij"
                                   : base == 'O' ? "oe"
                                                 : std::string_view(&base, 1);
    appendCased(small, isExtendedCapital(code), letters);
}

// German writes the umlauts out: ä -> ae, Ä -> Ae.
std::string_view germanUmlaut(char32_t code) noexcept {
    // An empty result means the character is not an umlaut, and the caller goes on to the general
    // tables.
    switch (code) {
        case 0xC4:
            return "Ae";
        case 0xD6:
            return "Oe";
        case 0xDC:
            return "Ue";
        case 0xE4:
            return "ae";
        case 0xF6:
            return "oe";
        case 0xFC:
            return "ue";
        default:
            return "";
    }
}

// The order of the tests matters: the Latin-1 table also has entries for ñ and the umlauts, and
// reaching it first would give "n" for ñ and "a" for ä.
void appendFolded(char32_t code, const Language& language, std::string& letters) {
    if (code < 0x80) {
        letters += static_cast<char>(code);
        return;
    }
    // Both cases end as the same byte, since the case functions change only a..z and A..Z and
    // could not match a capital Ñ to its small form later.
    if (language.fold == FoldRule::Spanish && (code == 0xF1 || code == 0xD1)) {
        letters += kEnye;
        return;
    }
    if (language.fold == FoldRule::German) {
        // ß and accented letters get an empty answer here and fall through to the table below,
        // also in German.
        if (const std::string_view written = germanUmlaut(code); !written.empty()) {
            letters += written;
            return;
        }
    }
    // The signs × and ÷ have empty entries, so they pass on to the end and become one byte that is
    // no letter.
    if (code >= 0xC0 && code <= 0xFF && !kLatin1[code - 0xC0].empty()) {
        const std::string_view folded = kLatin1[code - 0xC0];
        if (folded.size() == 1)
            letters.push_back(folded[0]);
        else
            letters += folded;
        return;
    }
    if (code >= 0x100 && code <= 0x17F) return appendExtendedA(code, letters);
    if (code >= 0x300 && code <= 0x36F) return;  // a combining mark: dropped
    if (code == 0x1E9E) {                        // capital sharp s
        letters += "SS";
        return;
    }
    letters += kNoLetter;
}

std::size_t asciiLength(std::string_view spelling) noexcept {
    return asciiPrefix(spelling);
}

// The code point at `position` of UTF-8 text: the two-byte letters of
// Latin-1's upper half, most of what a European list holds, read at once.
char32_t utf8At(std::string_view spelling, std::size_t& position) noexcept {
    const auto lead = static_cast<unsigned char>(spelling[position]);
    // These two lead bytes give U+00C0..U+00FF and U+0140..U+017F, so no overlong form can arise
    // and a check of the second byte is enough. For é, C3 A9, the result is 3 << 6 | 0x29 = 0xE9.
    // In all other cases the position is still unchanged when the general decoder takes over.
    if ((lead == 0xC3 || lead == 0xC5) && position + 1 < spelling.size()) {
        const auto next = static_cast<unsigned char>(spelling[position + 1]);
        if ((next & 0xC0) == 0x80) {
            position += 2;
            return (char32_t{lead & 0x1Fu} << 6) | (next & 0x3Fu);
        }
    }
    return nextCodePoint(spelling, position);
}

void appendFrom(std::string_view spelling, std::size_t position, const Language& language,
                Encoding encoding, std::string& letters) {
    // Every branch moves the position by at least one byte, malformed input included, so the loop
    // ends.
    while (position < spelling.size()) {
        const auto byte = static_cast<unsigned char>(spelling[position]);
        if (byte < 0x80) {
            // A run of ASCII at once: most of a word is.
            const std::size_t run = asciiLength(spelling.substr(position));
            letters.append(spelling.substr(position, run));
            position += run;
        } else if (encoding == Encoding::Latin1) {
            // In Latin-1 the byte is itself the code point, so there is nothing to decode.
            appendFolded(byte, language, letters);
            ++position;
        } else {
            appendFolded(utf8At(spelling, position), language, letters);
        }
    }
}

}  // namespace

bool foldsNothing(std::string_view spelling, const Language& language) noexcept {
    return language.english() || asciiLength(spelling) == spelling.size();
}

void appendLetters(std::string_view spelling, const Language& language, Encoding encoding,
                   std::string& letters) {
    if (foldsNothing(spelling, language)) {
        letters += spelling;
        return;
    }
    // This has to be settled before the walk, which reads every encoding other than Latin1 as
    // UTF-8.
    if (encoding == Encoding::PerWord) encoding = encodingOf(spelling);
    appendFrom(spelling, 0, language, encoding, letters);
}

// The view points either at the caller's own characters or at the buffer, so a caller who keeps it
// must keep the spelling alive and make no further call meanwhile.
std::string_view WordLetters::of(std::string_view spelling) {
    if (language_.english()) return spelling;
    const std::size_t ascii = asciiLength(spelling);
    if (ascii == spelling.size()) return spelling;
    // The ASCII start already measured is copied once and folding resumes after it. Assigning also
    // clears the letters of the word before.
    buffer_.assign(spelling.substr(0, ascii));
    const Encoding encoding = encoding_ == Encoding::PerWord ? encodingOf(spelling) : encoding_;
    appendFrom(spelling, ascii, language_, encoding, buffer_);
    return buffer_;
}

std::string lettersOf(std::string_view spelling, const Language& language, Encoding encoding) {
    std::string letters;
    appendLetters(spelling, language, encoding, letters);
    return letters;
}

}  // namespace lettrix::text
