// Matcher: one full scan of the 174,000-word list per typical grid, the way a
// GO run tests every word with the signatures computed at start-up.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "bench/BenchList.h"
#include "search/CriteriaCompiler.h"
#include "search/RunScan.h"
#include "search/WordMatcher.h"
#include "search/WordSignatures.h"
#include "wordlist/WordListLoader.h"

namespace lettrix {
namespace {

// One slot as "letter at position" with the flags of its check boxes.
struct SlotSpec {
    int position;  // 1..12
    char letter;   // ' ' for a blank slot
    bool pos = false;
    bool rel = false;
    bool negated = false;
};

struct Grid {
    const char* name;
    std::vector<SlotSpec> slots;
    SearchOptions options;
};

SearchOptions lengthOption(std::string text, bool shorter = false, bool longer = false) {
    SearchOptions options;
    options.lengthText = std::move(text);
    options.includeShorter = shorter;
    options.includeLonger = longer;
    return options;
}

SearchOptions lockedToEnd() {
    SearchOptions options;
    options.lockToEnd = true;
    return options;
}

// The same grids as bench/vs-grep.sh.
const std::vector<Grid>& suite() {
    static const std::vector<Grid> grids = {
        {"position_lock", {{3, 'a', true}}, {}},
        {"required_counts", {{1, 'e'}, {2, 'e'}, {3, 's'}}, {}},
        {"relative_pattern", {{2, 't', false, true}, {4, 'r', false, true}}, {}},
        {"end_lock_ing", {{10, 'i', true}, {11, 'n', true}, {12, 'g', true}}, lockedToEnd()},
        {"not_letters", {{1, 'o'}, {2, 'e', false, false, true}, {3, 'a', false, false, true}}, {}},
        {"length_only", {}, lengthOption("7")},
        {"every_word", {{1, ' '}}, {}},
        {"mix",
         {{2, 'r', true},
          {4, 'n', false, true},
          {6, 'e', false, true},
          {8, 's', false, false, true}},
         lengthOption("8", false, true)},
    };
    return grids;
}

SearchCriteria criteriaOf(const Grid& grid) {
    SlotEntries slots;
    for (const SlotSpec& spec : grid.slots) {
        SlotEntry& slot = slots[spec.position - 1];
        slot.letterText = std::string(1, spec.letter);
        slot.positionLockFlag = spec.pos;
        slot.relativeLockFlag = spec.rel;
        slot.notFlag = spec.negated;
    }
    const PreparedOptions prepared = prepareOptions(slots, grid.options);
    return compileCriteria(slots, prepared.options).criteria;
}

const WordList& benchWords() {
    static const WordList words = parseWordList(bench::benchListContent()).words;
    return words;
}

void BM_FullScan(benchmark::State& state, const Grid& grid) {
    // A copy of its own, so that the loop reads no shared static.
    const WordList words = benchWords();
    const WordSignatures signatures(words);
    const WordMatcher matcher(criteriaOf(grid));
    const int count = words.count();
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (int i = 1; i <= count; ++i)
            found += matcher.matches(words[i], signatures[i]);
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found;
    state.counters["words_per_s"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}

// The run's own scan of the list (scanCandidates): the matcher asked only of
// the words the grid's prefilter lets through, with its progress points.
void BM_RunScan(benchmark::State& state, const Grid& grid) {
    const WordList words = benchWords();
    const WordSignatures signatures(words);
    const WordMatcher matcher(criteriaOf(grid));
    const ScanRange range{ScanSource::WordList, 1, words.count()};
    int found = 0;
    int points = 0;
    for (auto _ : state) {
        found = 0;
        points = 0;
        scanCandidates(
            range, words, words, signatures, matcher,
            [&found](std::string_view) {
                ++found;
                return true;
            },
            [&points](int) {
                ++points;
                return true;
            });
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found;
    state.counters["points"] = points;
    state.counters["words_per_s"] = benchmark::Counter(
        static_cast<double>(words.count()), benchmark::Counter::kIsIterationInvariantRate);
}

// The floor under every scan: reading each word of the list and nothing else.
void BM_ReadEveryWord(benchmark::State& state) {
    const WordList words = benchWords();
    const int count = words.count();
    for (auto _ : state) {
        std::size_t letters = 0;
        for (int i = 1; i <= count; ++i)
            letters += words[i].size();
        benchmark::DoNotOptimize(letters);
    }
    state.counters["words_per_s"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadEveryWord)->Unit(benchmark::kMicrosecond);

// Without the start-up signatures, as a search within a previous set runs.
void BM_FullScanNoSignatures(benchmark::State& state, const Grid& grid) {
    const WordList words = benchWords();
    const WordMatcher matcher(criteriaOf(grid));
    const int count = words.count();
    for (auto _ : state) {
        int found = 0;
        for (int i = 1; i <= count; ++i)
            found += matcher.matches(words[i]);
        benchmark::DoNotOptimize(found);
    }
    state.counters["words_per_s"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}

const bool registered = [] {
    for (const Grid& grid : suite()) {
        benchmark::RegisterBenchmark((std::string("BM_FullScan/") + grid.name).c_str(), BM_FullScan,
                                     grid)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("BM_FullScanNoSignatures/") + grid.name).c_str(),
                                     BM_FullScanNoSignatures, grid)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("BM_RunScan/") + grid.name).c_str(), BM_RunScan,
                                     grid)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
}  // namespace lettrix

BENCHMARK_MAIN();
