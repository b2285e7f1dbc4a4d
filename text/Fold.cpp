#include "Fold.h"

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
static_assert(kLatinExtendedA.size() == 128);

bool isExtendedCapital(char32_t code) noexcept {
    if (code <= 0x137) return code % 2 == 0;
    if (code >= 0x139 && code <= 0x148) return code % 2 == 1;
    if (code >= 0x14A && code <= 0x177) return code % 2 == 0;
    if (code == 0x178) return true;
    if (code >= 0x179 && code <= 0x17E) return code % 2 == 1;
    return false;
}

void appendCased(std::string_view small, bool capital, std::string& letters) {
    for (std::size_t i = 0; i < small.size(); ++i)
        letters += capital && i == 0 ? upperCased(small[i]) : small[i];
}

void appendExtendedA(char32_t code, std::string& letters) {
    const char base = kLatinExtendedA[code - 0x100];
    const std::string_view small = base == 'J'   ? "ij"
                                   : base == 'O' ? "oe"
                                                 : std::string_view(&base, 1);
    appendCased(small, isExtendedCapital(code), letters);
}

// German writes the umlauts out: ä -> ae, Ä -> Ae.
std::string_view germanUmlaut(char32_t code) noexcept {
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

void appendFolded(char32_t code, const Language& language, std::string& letters) {
    if (code < 0x80) {
        letters += static_cast<char>(code);
        return;
    }
    if (language.fold == FoldRule::Spanish && (code == 0xF1 || code == 0xD1)) {
        letters += kEnye;
        return;
    }
    if (language.fold == FoldRule::German) {
        if (const std::string_view written = germanUmlaut(code); !written.empty()) {
            letters += written;
            return;
        }
    }
    if (code >= 0xC0 && code <= 0xFF && !kLatin1[code - 0xC0].empty()) {
        letters += kLatin1[code - 0xC0];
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

bool isAscii(std::string_view spelling) noexcept {
    return std::all_of(spelling.begin(), spelling.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

bool foldsNothing(std::string_view spelling, const Language& language) noexcept {
    return language.english() || isAscii(spelling);
}

void appendLetters(std::string_view spelling, const Language& language, Encoding encoding,
                   std::string& letters) {
    if (foldsNothing(spelling, language)) {
        letters += spelling;
        return;
    }
    if (encoding == Encoding::PerWord)
        encoding = isUtf8(spelling) ? Encoding::Utf8 : Encoding::Latin1;
    for (std::size_t position = 0; position < spelling.size();) {
        if (encoding == Encoding::Latin1) {
            appendFolded(static_cast<unsigned char>(spelling[position++]), language, letters);
            continue;
        }
        appendFolded(nextCodePoint(spelling, position), language, letters);
    }
}

std::string lettersOf(std::string_view spelling, const Language& language, Encoding encoding) {
    std::string letters;
    appendLetters(spelling, language, encoding, letters);
    return letters;
}

}  // namespace lettrix::text
