// An arbitrary pattern or set of tiles and an arbitrary list of words: the
// scan of the loaded list, which asks its per-word data first, finds exactly
// what asking the matcher of every word finds, in the same order; and the
// words the data lets through are the same on the vector path and the plain
// one. So does the window's scan of a grid's letter and length.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "query/LetterTiles.h"
#include "query/LoadedScan.h"
#include "query/Pattern.h"
#include "search/WordPrefilter.h"
#include "search/WordSignatures.h"
#include "wordlist/WordList.h"

namespace {

using lettrix::WordList;
using lettrix::WordPrefilter;
using lettrix::WordSignatures;

template <typename Matcher>
void check(const WordList& list, const WordSignatures& signatures, const Matcher& matcher) {
    std::vector<std::string_view> expected;
    for (int i = 1; i <= list.count(); ++i)
        if (matcher.matches(list[i])) expected.push_back(list[i]);
    std::vector<std::string_view> got;
    lettrix::query::scanLoaded(list, signatures, matcher,
                               [&got](std::string_view word) { got.push_back(word); });
    if (got != expected) std::abort();
    WordPrefilter filter = matcher.prefilter();
    std::vector<int> best;
    lettrix::forEachCandidate(signatures, 0, list.count(), filter,
                              [&best](int i) { best.push_back(i); });
    filter.plainPath = true;
    std::vector<int> plain;
    lettrix::forEachCandidate(signatures, 0, list.count(), filter,
                              [&plain](int i) { plain.push_back(i); });
    if (best != plain) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int rule = input.ConsumeIntegralInRange(0, 6);  // 6: a pattern
    const bool enye = input.ConsumeBool();
    const std::string query = input.ConsumeRandomLengthString(24);
    const std::string text = input.ConsumeRemainingBytesAsString();
    WordList list;
    for (std::size_t from = 0; from <= text.size();) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        if (!list.append(std::string_view(text).substr(from, end - from))) break;
        from = end + 1;
    }
    const WordSignatures signatures(list);
    if (rule == 6) {
        const auto compiled = lettrix::query::Pattern::compile(query);
        if (compiled.ok()) check(list, signatures, *compiled.pattern);
        return 0;
    }
    const auto parsed = lettrix::query::LetterTiles::parse(
        static_cast<lettrix::query::TileRule>(rule), query,
        enye ? lettrix::query::TileAlphabet::WithEnye : lettrix::query::TileAlphabet::AtoZ);
    if (parsed.ok()) check(list, signatures, *parsed.tiles);
    return 0;
}
