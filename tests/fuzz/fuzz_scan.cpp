// An arbitrary pattern and an arbitrary list text: the scan that seeks the
// pattern's required run first finds exactly what the field reader's words
// asked one by one give, and so does the scan that asks every word; every
// vector search for a run finds what the plain one finds, wherever it
// starts, and every path of the plain-text pass tells the same shape; so
// does the scan that seeks the pattern's letter at a place, and the scan
// that passes over the words holding letters the query excludes.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "query/Pattern.h"
#include "search/RunFinder.h"
#include "search/WordScan.h"
#include "wordlist/PlainWords.h"
#include "wordlist/WordFields.h"

namespace {

using lettrix::RunFinder;

std::vector<std::string> scan(const std::string& text, const lettrix::query::Pattern& pattern,
                              std::string_view required, lettrix::StreamedScan& scanned,
                              lettrix::AnchoredLetter anchor = {}) {
    std::vector<std::string> words;
    scanned = lettrix::scanWordText(
        text, 0, [&](std::string_view word) { return pattern.matches(word); },
        [&](std::string_view word) { words.emplace_back(word); }, required, anchor);
    return words;
}

// Every field read by the field reader, each asked.
std::vector<std::string> everyField(const std::string& text,
                                    const lettrix::query::Pattern& pattern) {
    std::vector<std::string> words;
    lettrix::forEachWord(text, [&](std::string_view word) {
        if (pattern.matches(word)) words.emplace_back(word);
    });
    return words;
}

void checkShapes(const std::string& text) {
    using lettrix::PlainPath;
    const lettrix::PlainShape scalar = lettrix::plainShapeOf(text, PlainPath::Scalar);
    if (lettrix::plainShapeOf(text, PlainPath::Sse2) != scalar) std::abort();
    if (lettrix::bestPlainPath() == PlainPath::Avx2 &&
        lettrix::plainShapeOf(text, PlainPath::Avx2) != scalar)
        std::abort();
}

void checkFinders(const std::string& text, const std::string& run) {
    const RunFinder scalar(run, RunFinder::Path::Scalar);
    const RunFinder sse2(run, RunFinder::Path::Sse2);
    const bool avx2 = RunFinder::bestPath() == RunFinder::Path::Avx2;
    const RunFinder wide(run, avx2 ? RunFinder::Path::Avx2 : RunFinder::Path::Sse2);
    for (std::size_t from = 0; from <= text.size(); from += 1 + from / 4) {
        const std::size_t expected = scalar.find(text, from);
        if (sse2.find(text, from) != expected || wide.find(text, from) != expected) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string patternText = input.ConsumeRandomLengthString(24);
    const std::string text = input.ConsumeRemainingBytesAsString();
    // The list's own bytes give runs that are found, not only ones that are not.
    std::string run;
    for (const char c : patternText)
        if (std::isalpha(static_cast<unsigned char>(c)))
            run += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (run.size() >= 2) checkFinders(text, run.substr(0, 8));
    if (run.size() >= 3) {  // with gaps, as a grid's relative locks have
        std::string gapped = run.substr(0, 8);
        for (std::size_t i = 1; i + 1 < gapped.size(); i += 2)
            gapped[i] = '?';
        checkFinders(text, gapped);
    }
    checkShapes(text);

    const auto compile = lettrix::query::Pattern::compile(patternText);
    if (!compile.ok() || text.find('\0') != std::string::npos) return 0;
    const std::string required = compile.pattern->requiredRun();
    lettrix::StreamedScan full;
    lettrix::StreamedScan sought;
    // Fewer bytes than twice the capacity hold fewer words than it.
    const std::vector<std::string> expected = everyField(text, *compile.pattern);
    if (scan(text, *compile.pattern, {}, full) != expected ||
        scan(text, *compile.pattern, required, sought) != expected || full.ignoredWords != 0 ||
        sought.ignoredWords != 0 || !full.inOrder || !sought.inOrder)
        std::abort();
    // And the scan that seeks the pattern's rarest letter at its place.
    lettrix::StreamedScan anchored;
    const lettrix::AnchoredLetter anchor =
        lettrix::rarestAnchor(compile.pattern->anchoredLetters());
    if (scan(text, *compile.pattern, {}, anchored, anchor) != expected) std::abort();
    // And the one that seeks the run ending every word at line ends only.
    if (const std::string ending = compile.pattern->endingRun(); ending.size() >= 2) {
        std::vector<std::string> words;
        lettrix::scanWordText(
            text, 0, [&](std::string_view word) { return compile.pattern->matches(word); },
            [&](std::string_view word) { words.emplace_back(word); }, ending, {}, {}, {}, true);
        if (words != expected) std::abort();
    }
    // Letters of the pattern's text excluded besides the pattern, and others
    // held once or twice: the scan told of them finds what asking every
    // word of both finds.
    const auto bitsOf = [&run](std::size_t from, std::size_t n) {
        std::uint32_t bits = 0;
        for (const char c : run.substr(std::min(from, run.size()), n))
            bits |= std::uint32_t{1} << (c - 'a');
        return bits;
    };
    const lettrix::LetterNeeds needs{bitsOf(2, 1), bitsOf(3, 1), bitsOf(0, 2) & ~bitsOf(2, 2)};
    if (!needs) return 0;
    const auto counted = [&](std::string_view word) {
        int counts[26] = {};
        for (const char c : word) {
            const int lower = std::tolower(static_cast<unsigned char>(c));
            if (lower >= 'a' && lower <= 'z' && (c & 0x80) == 0) ++counts[lower - 'a'];
        }
        for (int i = 0; i < 26; ++i) {
            const int need = (needs.twice >> i & 1u) != 0 ? 2 : (needs.once >> i & 1u) != 0 ? 1 : 0;
            if (counts[i] < need || ((needs.none >> i & 1u) != 0 && counts[i] > 0)) return false;
        }
        return true;
    };
    std::vector<std::string> meeting;
    for (const std::string& word : expected)
        if (counted(word)) meeting.push_back(word);
    std::vector<std::string> got;
    lettrix::scanWordText(
        text, 0,
        [&](std::string_view word) { return compile.pattern->matches(word) && counted(word); },
        [&](std::string_view word) { got.emplace_back(word); }, {}, {}, {}, needs);
    if (got != meeting) std::abort();
    return 0;
}
