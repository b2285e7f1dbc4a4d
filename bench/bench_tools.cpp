// Word-list tools: the reversal search's lookups and the length histogram's
// counting over the full 174,000-word list.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "bench/BenchList.h"
#include "tools/LengthHistogram.h"
#include "tools/ReversalSearch.h"
#include "wordlist/LetterIndex.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordLookup.h"

namespace lettrix {
namespace {

struct BenchWords {
    BenchWords() : words(parseWordList(bench::benchListContent()).words), index(words) {}

    WordList words;
    LetterIndex index;
};

const BenchWords& benchWords() {
    static const BenchWords loaded;
    return loaded;
}

// Baseline: the same reversals built as fresh strings, without the lookup.
void BM_ReversalsOnly(benchmark::State& state) {
    const WordList& words = benchWords().words;
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (int i = 1; i <= words.count(); ++i) {
            const std::string_view word = words[i];
            std::string reversal(word.rbegin(), word.rend());
            bytes += reversal.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReversalsOnly)->Unit(benchmark::kMillisecond);

// Baseline: every word's reversal put to the exact lookup.
void BM_ReversalLookupsUnfiltered(benchmark::State& state) {
    const BenchWords& list = benchWords();
    const WordLookup lookup(list.words, list.index);
    for (auto _ : state) {
        int hits = 0;
        std::string reversal;
        for (int i = 1; i <= list.words.count(); ++i) {
            const std::string_view word = list.words[i];
            reversal.assign(word.rbegin(), word.rend());
            if (lookup.contains(reversal)) ++hits;
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_ReversalLookupsUnfiltered)->Unit(benchmark::kMillisecond);

// The reversal search's test of every word, its filter's construction
// included, as one run of the search pays for it.
void BM_ReversalLookups(benchmark::State& state) {
    const BenchWords& list = benchWords();
    const WordLookup lookup(list.words, list.index);
    int hits = 0;
    for (auto _ : state) {
        ReversalTest isReversalWord(list.words, lookup);
        hits = 0;
        for (int i = 1; i <= list.words.count(); ++i)
            if (isReversalWord(list.words[i])) ++hits;
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
}
BENCHMARK(BM_ReversalLookups)->Unit(benchmark::kMillisecond);

// The command-line tool's list: the lookups plus a copy of each hit.
void BM_ReversalWords(benchmark::State& state) {
    const BenchWords& list = benchWords();
    const WordLookup lookup(list.words, list.index);
    for (auto _ : state)
        benchmark::DoNotOptimize(reversalWords(list.words, lookup).size());
}
BENCHMARK(BM_ReversalWords)->Unit(benchmark::kMillisecond);

// Baseline: one pass over the list per length, 21 in all.
void BM_LengthCountsPassPerLength(benchmark::State& state) {
    const WordList& words = benchWords().words;
    for (auto _ : state) {
        LengthCounts counts;
        for (int length = LengthCounts::kShortest; length <= LengthCounts::kLongest; ++length) {
            for (int i = 1; i <= words.count(); ++i)
                if (static_cast<int>(words[i].size()) == length) ++counts.byLength[length];
            counts.total += counts.byLength[length];
        }
        benchmark::DoNotOptimize(counts.total);
    }
}
BENCHMARK(BM_LengthCountsPassPerLength)->Unit(benchmark::kMillisecond);

void BM_CountWordLengths(benchmark::State& state) {
    const WordList& words = benchWords().words;
    for (auto _ : state)
        benchmark::DoNotOptimize(countWordLengths(words).total);
}
BENCHMARK(BM_CountWordLengths)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lettrix

BENCHMARK_MAIN();
