// The search by meaning on the installed WordNet: opening what it reads,
// and ranking the 174,000-word list's five-letter words for a clue, as
// `lettrix-find --means "large body of water" --length 5` does, both with
// everything open and from nothing open, as one run of the program.
#include <benchmark/benchmark.h>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "bench/BenchList.h"
#include "lexicon/Lexicon.h"
#include "lexicon/WordNet.h"
#include "meaning/GlossIndex.h"
#include "meaning/MeaningLexicon.h"
#include "meaning/MeaningOrder.h"
#include "meaning/MeaningSearch.h"
#include "meaning/SynsetTable.h"
#include "meaning/Thesaurus.h"
#include "wordlist/WordListLoader.h"

namespace lettrix::meaning {
namespace {

const MeaningFiles kFiles = meaningFilesIn(LETTRIX_PROGRAM_DIR);

struct Opened {
    std::unique_ptr<lexicon::WordNet> wordnet;
    std::optional<GlossIndex> glosses;
    std::optional<SynsetTable> synsets;
    // The installed thesaurus, when there is one: searched after WordNet.
    std::optional<Thesaurus> thesaurus;

    const Thesaurus* thesaurusOrNone() const { return thesaurus ? &*thesaurus : nullptr; }
    bool complete() const { return wordnet && glosses && synsets; }
};

Opened openForMeaning() {
    Opened opened;
    opened.wordnet = lexicon::WordNet::open(lexicon::defaultWordNetDirectory(),
                                            lexicon::WordNet::Reading::RecordByRecord)
                         .wordnet;
    if (opened.wordnet) {
        opened.glosses = GlossIndex::load(kFiles.glossIndex, *opened.wordnet);
        opened.synsets = SynsetTable::load(kFiles.synsetTable, *opened.wordnet);
        opened.thesaurus = Thesaurus::load(kFiles.thesaurus).thesaurus;
    }
    return opened;
}

constexpr const char* kIncomplete = "no WordNet, or no index of its definitions or synsets";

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
        if (!opened.complete()) {
            state.SkipWithError(kIncomplete);
            break;
        }
        benchmark::DoNotOptimize(opened.glosses->postings("water"));
    }
}
BENCHMARK(BM_OpenForMeaning)->Unit(benchmark::kMillisecond);

void BM_MeansLargeBodyOfWater(benchmark::State& state) {
    static const Opened opened = openForMeaning();
    if (!opened.complete()) {
        state.SkipWithError(kIncomplete);
        return;
    }
    const auto candidates = wordsOfLength(5);
    const MeaningSearch search(*opened.wordnet, &*opened.glosses, &*opened.synsets,
                               opened.thesaurusOrNone());
    for (auto _ : state) {
        const auto related = search.related("large body of water");
        const auto order = orderByMeaning(candidates, related, [](std::string_view) { return 0; });
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_MeansLargeBodyOfWater)->Unit(benchmark::kMillisecond);

// What one run of lettrix-find does for the clue once its word list is
// read: open WordNet, its index and table, search, and break the ties of the
// ranking by the commonness levels of the words ranked.
void BM_MeansLargeBodyOfWaterFromNothing(benchmark::State& state) {
    const auto candidates = wordsOfLength(5);
    for (auto _ : state) {
        lexicon::Lexicon lexicon(std::filesystem::path(LETTRIX_PROGRAM_DIR) / "commonness.txt",
                                 lexicon::defaultWordNetDirectory());
        MeaningLexicon meanings(lexicon, kFiles);
        const auto related = meanings.related("large body of water");
        if (!related || !meanings.searchesDefinitions()) {
            state.SkipWithError(kIncomplete);
            break;
        }
        const auto order = orderByMeaning(
            candidates, *related, [&](std::string_view word) { return lexicon.levelOf(word); });
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_MeansLargeBodyOfWaterFromNothing)->Unit(benchmark::kMillisecond);

// Searches each clue in turn with every source of meaning opened once.
void searchClues(benchmark::State& state, std::span<const char* const> clues) {
    static const Opened opened = openForMeaning();
    if (!opened.complete()) {
        state.SkipWithError(kIncomplete);
        return;
    }
    const MeaningSearch search(*opened.wordnet, &*opened.glosses, &*opened.synsets,
                               opened.thesaurusOrNone());
    for (auto _ : state)
        for (const char* clue : clues)
            benchmark::DoNotOptimize(search.related(clue).size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(clues.size()));
}

// Clues of one word, of a head and a modifier, with a linking word, and
// inflected ones and an opposite, whose answers are given the clue's form.
void BM_MeansClues(benchmark::State& state) {
    const char* const clues[] = {"angry",         "small dog",       "fruit of the oak",
                                 "musical drama", "walk unsteadily", "large cats",
                                 "strolled",      "not happy"};
    searchClues(state, clues);
}
BENCHMARK(BM_MeansClues)->Unit(benchmark::kMillisecond);

// Clues whose head is narrowed down: the far kinds of the head are walked
// ("large snake"), the thesaurus confirms what WordNet reaches ("ocean
// movement"), a part of a whole is asked for ("flower part"), and the head's
// synonyms' definitions are searched ("evergreen tree").
void BM_MeansNarrowedClues(benchmark::State& state) {
    const char* const clues[] = {"large snake", "ocean movement", "flower part", "evergreen tree"};
    searchClues(state, clues);
}
BENCHMARK(BM_MeansNarrowedClues)->Unit(benchmark::kMillisecond);

// Clues whose answer is a kind far below the head, confirmed by a rare
// narrowing word: however far down its definitions are ("striped animal"),
// through a kind it confirms ("crushing snake"), an adjective beside it
// ("poisonous snake"), a verb ("digging tool"), or a broader term the head's
// definitions name ("room under the roof").
void BM_MeansFarKindClues(benchmark::State& state) {
    const char* const clues[] = {"striped animal", "crushing snake", "poisonous snake",
                                 "digging tool", "room under the roof"};
    searchClues(state, clues);
}
BENCHMARK(BM_MeansFarKindClues)->Unit(benchmark::kMillisecond);

// Clues that ask for a dweller's home: the dweller's broader kinds are
// looked up in the definitions, and each definition that names one is
// followed up its own broader terms.
void BM_MeansHomes(benchmark::State& state) {
    const char* const clues[] = {"bird's home", "home of a bee", "pig's home", "monk's home",
                                 "rabbit's home"};
    searchClues(state, clues);
}
BENCHMARK(BM_MeansHomes)->Unit(benchmark::kMillisecond);

// Clues read as idioms or whole: an adverb asked for ("in a happy way"), an
// entry that begins with small words ("on the whole"), a text only the
// thesaurus has whole ("take care of"), a head whose narrower words'
// definitions are searched ("camper's bedding"), and a thing spoken of in
// the plural ("porridge grain").
void BM_MeansIdiomsAndWholeTexts(benchmark::State& state) {
    const char* const clues[] = {"in a happy way", "on the whole", "take care of",
                                 "camper's bedding", "porridge grain"};
    searchClues(state, clues);
}
BENCHMARK(BM_MeansIdiomsAndWholeTexts)->Unit(benchmark::kMillisecond);

// Reading and checking the installed thesaurus, which a search by meaning
// does once.
void BM_OpenThesaurus(benchmark::State& state) {
    for (auto _ : state) {
        const ThesaurusLoad load = Thesaurus::load(defaultThesaurusDirectory());
        if (!load.thesaurus) {
            state.SkipWithError("no thesaurus installed (libaiksaurus-1.2-data)");
            break;
        }
        benchmark::DoNotOptimize(load.thesaurus->size());
    }
}
BENCHMARK(BM_OpenThesaurus)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lettrix::meaning

BENCHMARK_MAIN();
