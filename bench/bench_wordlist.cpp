// Word list: load of the file, index construction, one lookup.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/BenchList.h"
#include "wordlist/LetterIndex.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordLookup.h"

namespace lettrix {
namespace {

// Times the stages of the word list apart and together: loading the file, building the index over
// its words, and looking up one word at a time. Whatever a benchmark does not mean to measure is
// prepared before its timed loop. Results pass through DoNotOptimize so that the compiler cannot
// drop the work behind them.
void BM_LoadFile(benchmark::State& state) {
    const std::string path = bench::benchListPath();
    for (auto _ : state) {
        WordListLoad load = loadWordList(path);
        benchmark::DoNotOptimize(load.words.count());
    }
    // Loaded once more after the timed loop, because each pass destroys its own list and the
    // counters need one to read from.
    const WordListLoad load = loadWordList(path);
    state.counters["words"] = load.words.count();
    state.counters["list_bytes_per_file_byte"] =
        static_cast<double>(load.words.memoryBytes()) /
        static_cast<double>(bench::benchListContent().size());
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond);

void BM_LoadAndIndex(benchmark::State& state) {
    const std::string path = bench::benchListPath();
    for (auto _ : state) {
        WordListLoad load = loadWordList(path);
        LetterIndex index(load.words);
        benchmark::DoNotOptimize(index[27]);
    }
}
BENCHMARK(BM_LoadAndIndex)->Unit(benchmark::kMillisecond);

void BM_BuildIndex(benchmark::State& state) {
    // Parsed before the loop, so that only the index construction is timed.
    const WordListLoad load = parseWordList(bench::benchListContent());
    for (auto _ : state) {
        LetterIndex index(load.words);
        benchmark::DoNotOptimize(index[27]);
    }
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMicrosecond);

// One lookup, averaged over every word of the list and its reversal.
void BM_Lookup(benchmark::State& state) {
    const WordListLoad load = parseWordList(bench::benchListContent());
    const LetterIndex index(load.words);
    const WordLookup lookup(load.words, index);
    std::vector<std::string> keys;
    for (int i = 1; i <= load.words.count(); ++i) {
        // The list counts from 1. The word is stored before its copy is reversed in place, so
        // three words give six keys.
        std::string word(load.words[i]);
        keys.push_back(word);
        std::reverse(word.begin(), word.end());
        keys.push_back(std::move(word));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lookup.contains(keys[next]));
        if (++next == keys.size()) next = 0;
    }
}
BENCHMARK(BM_Lookup);

}  // namespace
}  // namespace lettrix

BENCHMARK_MAIN();
