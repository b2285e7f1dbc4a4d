// Arbitrary slot entries, length text and options, compiled as a GO run
// compiles them and matched against a small word list by the fast matcher
// and by the literal step-by-step transcription; any disagreement aborts.
// The compiled criteria are also held to the form the matcher relies on.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "search/CriteriaCompiler.h"
#include "search/WordMatcher.h"
#include "search/WordSignatures.h"
#include "tests/support/LiteralMatcher.h"
#include "text/Letter.h"

namespace {

using lettrix::SearchCriteria;

// Words of every length from 0 to 45, with repeats, capitals, digits and
// bytes outside ASCII, so that every test of the matcher can go either way.
const std::vector<std::string>& builtInWords() {
    static const std::vector<std::string> words = {"",
                                                   "a",
                                                   "i",
                                                   "ae",
                                                   "as",
                                                   "ape",
                                                   "aye",
                                                   "gas",
                                                   "ing",
                                                   "ten",
                                                   "bass",
                                                   "mass",
                                                   "cake",
                                                   "axxe",
                                                   "tree",
                                                   "sing",
                                                   "place",
                                                   "eerie",
                                                   "stare",
                                                   "strew",
                                                   "street",
                                                   "singing",
                                                   "abcdefghijkl",
                                                   "lkjihgfedcba",
                                                   "mississippi",
                                                   "aaaaaaaaaaaaa",
                                                   "zzzzzz",
                                                   "queue",
                                                   "Tree",
                                                   "TREE",
                                                   "tr3e",
                                                   "a?e",
                                                   "e e",
                                                   "caf\xc3\xa9",
                                                   "\xff\xfe",
                                                   "\x01\x7f",
                                                   "strengths",
                                                   "rhythms",
                                                   "onomatopoeia",
                                                   "uncopyrightable",
                                                   "abracadabra",
                                                   "pneumonoultramicroscopicsilicovolcanoconiosis"};
    return words;
}

void fail(const char* what, const std::string& word) {
    std::fprintf(stderr, "%s: \"%s\"\n", what, word.c_str());
    std::abort();
}

// A letter of a compiled slot: a..z, or the ñ of a Spanish slot.
bool isLetter(char c) {
    return lettrix::text::isGridLetter(c);
}

// The form of compiled criteria that the matcher is written for.
void checkForm(const SearchCriteria& c) {
    const std::string none;
    if (c.specifiedLength != 0 && !(c.specifiedLength >= 2)) fail("length below 2", none);
    if (c.noLength != (c.specifiedLength == 0)) fail("noLength", none);
    if (c.endSpan < 0 || c.endSpan > lettrix::kSlotCount) fail("endSpan", none);
    for (const auto& list : {c.positionLocks, c.excludedAtPosition})
        for (const auto& entry : list) {
            if (!isLetter(entry.letter)) fail("position letter", none);
            // With the lock to the end every entry lies at or after the first
            // position lock, so its stored position is 1 or more.
            if (entry.position < 1 || entry.position > lettrix::kSlotCount) fail("position", none);
        }
    unsigned char previous = 0;
    for (const auto& required : c.requiredLetters) {
        const auto letter = static_cast<unsigned char>(required.letter);
        if (!isLetter(required.letter) || letter <= previous) fail("required order", none);
        if (required.count < 1 || required.count > lettrix::kSlotCount)
            fail("required count", none);
        previous = letter;
    }
    for (const char letter : c.excludedLetters)
        if (!isLetter(letter)) fail("excluded letter", none);
    if (c.relativeCount > 1) {
        const std::string& p = c.relativePattern;
        if (p.size() < 2 || p.size() > lettrix::kSlotCount ||
            c.patternLength != static_cast<int>(p.size()))
            fail("pattern length", p);
        if (!isLetter(p.front()) || !isLetter(p.back())) fail("pattern ends", p);
        for (const char ch : p)
            if (ch != '?' && !isLetter(ch)) fail("pattern character", p);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    lettrix::SlotEntries slots;
    for (lettrix::SlotEntry& slot : slots) {
        const std::uint8_t flags = input.ConsumeIntegral<std::uint8_t>();
        slot.notFlag = flags & 1;
        slot.positionLockFlag = flags & 2;
        slot.relativeLockFlag = flags & 4;
        // Mostly a single character, as the grid holds; sometimes more.
        slot.letterText = (flags & 8) ? input.ConsumeRandomLengthString(24)
                                      : input.ConsumeBytesAsString(flags & 16 ? 0 : 1);
    }
    lettrix::SearchOptions options;
    const std::uint8_t optionBits = input.ConsumeIntegral<std::uint8_t>();
    options.includeShorter = optionBits & 1;
    options.includeLonger = optionBits & 2;
    options.lockToEnd = optionBits & 4;
    options.lengthText = input.ConsumeRandomLengthString(64);

    std::vector<std::string> words = builtInWords();
    while (input.remaining_bytes() > 0 && words.size() < builtInWords().size() + 8)
        words.push_back(input.ConsumeRandomLengthString(20));

    const lettrix::PreparedOptions prepared = lettrix::prepareOptions(slots, options);
    const lettrix::CompiledCriteria compiled = lettrix::compileCriteria(slots, prepared.options);
    checkForm(compiled.criteria);

    const lettrix::WordMatcher fast(compiled.criteria);
    const lettrix::testing::LiteralMatcher literal(compiled.criteria);
    for (const std::string& word : words) {
        const bool expected = literal.matches(word);
        if (fast.matches(word) != expected) fail("matches(word) disagrees", word);
        if (fast.matches(word, lettrix::WordSignature::of(word)) != expected)
            fail("matches(word, signature) disagrees", word);
    }
    return 0;
}
