// An arbitrary grid and an arbitrary pattern, each explained criterion by
// criterion on built-in and arbitrary words: the explanation must say "fits"
// exactly when the search's own matcher takes the word, must give a reason
// whenever it does not, and a near miss is never a word that fits.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "explain/Explainer.h"
#include "explain/GridCriteria.h"
#include "explain/PatternCriterion.h"
#include "search/CriteriaCompiler.h"
#include "search/WordMatcher.h"

namespace {

using lettrix::explain::Explainer;

const std::vector<std::string>& builtInWords() {
    // Built on the first call and shared by later ones. The words include the empty one, capitals,
    // a literal question mark, bytes outside ASCII and lengths beyond the twelve slots.
    static const std::vector<std::string> words = {"",
                                                   "a",
                                                   "A",
                                                   "ing",
                                                   "sing",
                                                   "singing",
                                                   "crane",
                                                   "cats",
                                                   "undone",
                                                   "tree",
                                                   "TrEe",
                                                   "a?b",
                                                   "caf\xc3\xa9",
                                                   "\xff",
                                                   "e e",
                                                   "zzzzzz",
                                                   "abcdefghijklmn",
                                                   "eeeeeeeeeeeeeeee",
                                                   std::string(40, 's')};
    return words;
}

// Aborting is what makes libFuzzer report the input as a crash.
[[noreturn]] void fail(const char* what, const std::string& word) {
    std::fprintf(stderr, "%s: on \"%s\"\n", what, word.c_str());
    std::abort();
}

// Twelve slots and the options, as a caller other than the window might
// fill them: any text, any flags.
void readGrid(FuzzedDataProvider& input, lettrix::SlotEntries& slots,
              lettrix::SearchOptions& options) {
    // The order of reads decides which bytes become which field, so changing it gives saved inputs
    // another meaning. Once the bytes run out, strings come back empty and flags zero, leaving the
    // remaining slots blank.
    for (lettrix::SlotEntry& slot : slots) {
        slot.letterText = input.ConsumeRandomLengthString(2);
        const auto flags = input.ConsumeIntegral<std::uint8_t>();
        // One byte carries three flags: 5 sets notFlag and relativeLockFlag but not
        // positionLockFlag.
        slot.notFlag = flags & 1;
        slot.positionLockFlag = flags & 2;
        slot.relativeLockFlag = flags & 4;
    }
    options.lengthText = input.ConsumeRandomLengthString(8);
    const auto flags = input.ConsumeIntegral<std::uint8_t>();
    options.includeShorter = flags & 1;
    options.includeLonger = flags & 2;
    options.lockToEnd = flags & 4;
}

// The matcher comes in as a callable, so the grid and the pattern go through the same checks. The
// first compares in both directions: a word wrongly refused fails as surely as one wrongly
// accepted.
template <typename Matches>
void check(const Explainer& explainer, const std::vector<std::string>& words, Matches matches) {
    for (const std::string& word : words) {
        const lettrix::explain::Explanation said = explainer.explain(word);
        if (said.fits != matches(word)) fail("explanation disagrees with the search", word);
        if (said.text(word).empty()) fail("no text", word);
        if (said.fits && explainer.nearMiss(word)) fail("a word that fits is a near miss", word);
    }
}

}  // namespace

// libFuzzer calls this many times in one process, so all state is local except the constant word
// list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    lettrix::SlotEntries slots;
    lettrix::SearchOptions options;
    readGrid(input, slots, options);
    // Read before the words, because the loop below may use up all the bytes that are left.
    const std::string pattern = input.ConsumeRandomLengthString(32);
    std::vector<std::string> words = builtInWords();
    // Adds at most eight words to the 19 built in, which bounds the work for one input. The test
    // for remaining bytes stops it from adding empty words once the input is spent.
    while (input.remaining_bytes() > 0 && words.size() < builtInWords().size() + 8)
        words.push_back(input.ConsumeRandomLengthString(24));

    const lettrix::PreparedOptions prepared = lettrix::prepareOptions(slots, options);
    const lettrix::CompiledCriteria compiled = lettrix::compileCriteria(slots, prepared.options);
    // The matcher and the explainer are built from the same compiled grid, so a disagreement lies
    // in how they read it, not in two different compiles.
    const lettrix::WordMatcher matcher(compiled.criteria);
    Explainer grid;
    for (lettrix::explain::Criterion& criterion : lettrix::explain::gridCriteria(compiled))
        grid.add(std::move(criterion));
    check(grid, words, [&](const std::string& word) { return matcher.matches(word); });

    const lettrix::query::PatternCompile compile = lettrix::query::Pattern::compile(pattern);
    // Arbitrary text need not be a valid pattern, and the pattern may be dereferenced only after
    // this test. The grid has been checked by now, so leaving here loses nothing of that half.
    if (!compile.ok()) return 0;
    Explainer byPattern;
    byPattern.add(lettrix::explain::patternCriterion(*compile.pattern));
    // The pattern's own matches is the reference here; the lambda borrows compile, which outlives
    // the call.
    check(byPattern, words,
          [&](const std::string& word) { return compile.pattern->matches(word); });
    return 0;
}
