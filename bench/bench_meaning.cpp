// The search by meaning on the installed WordNet: opening what it reads,
// and ranking the 174,000-word list's five-letter words for a clue, as
// `lettrix-find --means "large body of water" --length 5` does.
#include <benchmark/benchmark.h>

#include <optional>
#include <string_view>
#include <vector>

#include "BenchList.h"
#include "GlossIndex.h"
#include "MeaningOrder.h"
#include "MeaningSearch.h"
#include "WordListLoader.h"
#include "WordNet.h"

namespace lettrix::meaning {
namespace {

struct Opened {
    std::unique_ptr<lexicon::WordNet> wordnet;
    std::optional<GlossIndex> glosses;
};

Opened openForMeaning() {
    Opened opened;
    opened.wordnet = lexicon::WordNet::open(lexicon::defaultWordNetDirectory(),
                                            lexicon::WordNet::Reading::RecordByRecord)
                         .wordnet;
    if (opened.wordnet)
        opened.glosses = GlossIndex::load(LETTRIX_GLOSS_INDEX_FILE, *opened.wordnet);
    return opened;
}

std::vector<std::string_view> wordsOfLength(std::size_t length) {
    static const WordList words = parseWordList(bench::benchListContent()).words;
    std::vector<std::string_view> kept;
    for (int i = 1; i <= words.count(); ++i)
        if (words[i].size() == length) kept.push_back(words[i]);
    return kept;
}

void BM_OpenForMeaning(benchmark::State& state) {
    for (auto _ : state) {
        const Opened opened = openForMeaning();
        if (!opened.wordnet || !opened.glosses) {
            state.SkipWithError("no WordNet or no index of its definitions");
            break;
        }
        benchmark::DoNotOptimize(opened.glosses->postings("water"));
    }
}
BENCHMARK(BM_OpenForMeaning)->Unit(benchmark::kMillisecond);

void BM_MeansLargeBodyOfWater(benchmark::State& state) {
    static const Opened opened = openForMeaning();
    if (!opened.wordnet || !opened.glosses) {
        state.SkipWithError("no WordNet or no index of its definitions");
        return;
    }
    const auto candidates = wordsOfLength(5);
    const MeaningSearch search(*opened.wordnet, &*opened.glosses);
    for (auto _ : state) {
        const auto related = search.related("large body of water");
        const auto order = orderByMeaning(candidates, related, [](std::string_view) { return 0; });
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_MeansLargeBodyOfWater)->Unit(benchmark::kMillisecond);

// Clues of one word, of a head and a modifier, and with a linking word.
void BM_MeansClues(benchmark::State& state) {
    static const Opened opened = openForMeaning();
    if (!opened.wordnet || !opened.glosses) {
        state.SkipWithError("no WordNet or no index of its definitions");
        return;
    }
    const MeaningSearch search(*opened.wordnet, &*opened.glosses);
    const char* const clues[] = {"angry", "small dog", "fruit of the oak", "musical drama",
                                 "walk unsteadily"};
    for (auto _ : state)
        for (const char* clue : clues)
            benchmark::DoNotOptimize(search.related(clue).size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(clues)));
}
BENCHMARK(BM_MeansClues)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lettrix::meaning

BENCHMARK_MAIN();
