// Commonness levels and WordNet definitions: loading commonness.txt, the
// level of every word of the 174,000-word list, and gloss lookups on the
// installed WordNet database.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "bench/BenchList.h"
#include "lexicon/CommonnessLevels.h"
#include "lexicon/WordNet.h"
#include "wordlist/WordListLoader.h"

namespace lettrix::lexicon {
namespace {

const WordList& benchWords() {
    static const WordList words = parseWordList(bench::benchListContent()).words;
    return words;
}

const CommonnessLevels& commonness() {
    static const CommonnessLoad load = loadCommonness(LETTRIX_COMMONNESS_FILE);
    return load.levels;
}

// Every 50th word of the list: common, rare and inflected words alike.
std::vector<std::string_view> sampleWords() {
    std::vector<std::string_view> sample;
    const WordList& words = benchWords();
    for (int i = 1; i <= words.count(); i += 50)
        sample.push_back(words[i]);
    return sample;
}

void BM_LoadCommonness(benchmark::State& state) {
    for (auto _ : state) {
        const CommonnessLoad load = loadCommonness(LETTRIX_COMMONNESS_FILE);
        if (!load.ok()) {
            state.SkipWithError(load.error.c_str());
            return;
        }
        benchmark::DoNotOptimize(load.levels.size());
    }
}
BENCHMARK(BM_LoadCommonness)->Unit(benchmark::kMillisecond);

// The level of each of the 174,000 words, as --common or a sort by
// commonness asks for them.
void BM_LevelOfEveryWord(benchmark::State& state) {
    const CommonnessLevels& levels = commonness();
    const WordList& words = benchWords();
    for (auto _ : state) {
        long sum = 0;
        for (int i = 1; i <= words.count(); ++i)
            sum += levels.levelOf(words[i]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * words.count());
}
BENCHMARK(BM_LevelOfEveryWord)->Unit(benchmark::kMillisecond);

void BM_OpenWordNet(benchmark::State& state) {
    for (auto _ : state) {
        const WordNetOpen open = WordNet::open();
        if (!open.wordnet) {
            state.SkipWithError(open.error.c_str());
            return;
        }
        benchmark::DoNotOptimize(open.wordnet.get());
    }
}
BENCHMARK(BM_OpenWordNet)->Unit(benchmark::kMicrosecond);

// One define() per word, first sense of each part, as --define prints it;
// the time per word is the figure that counts.
void BM_DefineFirstSense(benchmark::State& state) {
    const WordNetOpen open = WordNet::open();
    if (!open.wordnet) {
        state.SkipWithError(open.error.c_str());
        return;
    }
    const std::vector<std::string_view> words = sampleWords();
    for (auto _ : state) {
        std::size_t parts = 0;
        for (const std::string_view word : words)
            parts += open.wordnet->define(word).size();
        benchmark::DoNotOptimize(parts);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(words.size()));
    state.counters["us_per_word"] =
        benchmark::Counter(static_cast<double>(state.iterations() * words.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DefineFirstSense)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lettrix::lexicon
BENCHMARK_MAIN();
