// Query scans: one pass over the 174,000-word list in memory per pattern,
// anagram, rack or with/without query, the way lettrix-find tests each word
// of the list once.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchList.h"
#include "query/LetterTiles.h"
#include "query/LoadedScan.h"
#include "query/Pattern.h"
#include "query/PhraseAnagrams.h"
#include "query/QueryFilter.h"
#include "query/WordOrder.h"
#include "search/WordSignatures.h"
#include "wordlist/WordListLoader.h"

namespace lettrix::query {
namespace {

// The words as the program holds them after reading the list in place: views
// into one buffer, and the per-word data made once when the list is loaded.
struct BenchWords {
    WordList list;
    std::vector<std::string_view> views;
    WordSignatures signatures;
};

const BenchWords& benchWords() {
    static const BenchWords words = [] {
        BenchWords out{parseWordList(bench::benchListContent()).words, {}, {}};
        for (int i = 1; i <= out.list.count(); ++i)
            out.views.push_back(out.list[i]);
        out.signatures = WordSignatures(out.list);
        return out;
    }();
    return words;
}

// One scan of the loaded list, as a search over it runs (scanLoaded).
template <typename Matcher>
void scan(benchmark::State& state, const Matcher& matcher) {
    const BenchWords& words = benchWords();
    int found = 0;
    for (auto _ : state) {
        found = 0;
        scanLoaded(words.list, words.signatures, matcher, [&found](std::string_view) { ++found; });
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found;
    state.counters["words_per_s"] = benchmark::Counter(
        static_cast<double>(words.views.size()), benchmark::Counter::kIsIterationInvariantRate);
}

// The floors under every scan: visiting each word and looking at its length
// only, and reading each of its bytes.
void BM_VisitEveryWord(benchmark::State& state) {
    const std::vector<std::string_view> words = benchWords().views;
    for (auto _ : state) {
        std::size_t letters = 0;
        for (const std::string_view word : words)
            letters += word.size();
        benchmark::DoNotOptimize(letters);
    }
}
BENCHMARK(BM_VisitEveryWord)->Unit(benchmark::kMicrosecond);

void BM_ReadEveryByte(benchmark::State& state) {
    const std::vector<std::string_view> words = benchWords().views;
    for (auto _ : state) {
        unsigned sum = 0;
        for (const std::string_view word : words)
            for (const char c : word)
                sum += static_cast<unsigned char>(c);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadEveryByte)->Unit(benchmark::kMicrosecond);

void BM_ReadLastBytes(benchmark::State& state) {
    const std::vector<std::string_view> words = benchWords().views;
    for (auto _ : state) {
        unsigned sum = 0;
        for (const std::string_view word : words)
            sum += static_cast<unsigned char>(word.back());
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadLastBytes)->Unit(benchmark::kMicrosecond);

void BM_PatternScan(benchmark::State& state, const char* text) {
    const PatternCompile compiled = Pattern::compile(text);
    if (!compiled.ok()) return state.SkipWithError(compiled.error.c_str());
    scan(state, *compiled.pattern);
}

void BM_TilesScan(benchmark::State& state, TileRule rule, const char* letters) {
    const TilesParse parsed = LetterTiles::parse(rule, letters);
    if (!parsed.ok()) return state.SkipWithError(parsed.error.c_str());
    scan(state, *parsed.tiles);
}

// A Wordle-style narrowing: a pattern, letters known to be in, letters out.
void BM_FilterScan(benchmark::State& state) {
    QueryFilter filter;
    filter.add(*Pattern::compile("?r[^a]??").pattern);
    filter.add(*LetterTiles::parse(TileRule::With, "ae").tiles);
    filter.add(*LetterTiles::parse(TileRule::Without, "sotlin").tiles);
    scan(state, filter);
}
BENCHMARK(BM_FilterScan)->Unit(benchmark::kMicrosecond);

// Multi-word anagrams of 10, 13 and 16 letters over the whole list, every
// phrase of three words (no limit), as a user waits for them.
void BM_PhraseAnagrams(benchmark::State& state, const char* letters) {
    PhraseRequest request;
    request.tiles = letters;
    request.wordCount = 3;
    request.maxResults = std::size_t{1} << 40;
    std::size_t found = 0;
    for (auto _ : state) {
        const PhraseOutcome outcome =
            findPhraseAnagrams(request, benchWords().views, {}, [](std::string_view) {});
        found = outcome.found;
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(BM_PhraseAnagrams, astronomer, "astronomer")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PhraseAnagrams, clinteastwood, "clinteastwood")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PhraseAnagrams, presidentialtalk, "presidentialtalk")
    ->Unit(benchmark::kMillisecond);

// A pangram of 35 letters in four words, the first ten phrases: a search
// with hardly any answer, which must still end soon.
void BM_PhraseAnagramsPangram(benchmark::State& state) {
    PhraseRequest request;
    request.tiles = "thequickbrownfoxjumpsoverthelazydog";
    request.wordCount = 4;
    request.maxResults = 10;
    std::size_t found = 0;
    for (auto _ : state)
        found = findPhraseAnagrams(request, benchWords().views, {}, [](std::string_view) {}).found;
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_PhraseAnagramsPangram)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SortFound(benchmark::State& state, WordOrder order) {
    const std::vector<std::string_view> found(benchWords().views.begin(),
                                              benchWords().views.begin() + 20000);
    const auto levelOf = [](std::string_view word) {
        return static_cast<int>(word.size() * 7 % 90);
    };
    for (auto _ : state) {
        std::vector<std::string_view> words = found;
        sortWords(words, order, levelOf);
        benchmark::DoNotOptimize(words.data());
    }
}

const bool registered = [] {
    // The last ones hold letter variables; the others must cost what they
    // did before variables existed.
    const char* patterns[] = {"?r?s??e", "*ing",    "un*able",     "*@@@*",  "[^s]*[aeiou]#",
                              "c*t*r*",  "*",       "s[a-e]*[!s]", "12321",  "1*1",
                              "?1221?",  "*1*1*1*", "[aeiou]1*1",  "*12*21*"};
    for (const char* p : patterns)
        benchmark::RegisterBenchmark((std::string("BM_PatternScan/") + p).c_str(), BM_PatternScan,
                                     p)
            ->Unit(benchmark::kMicrosecond);
    const struct {
        const char* name;
        TileRule rule;
        const char* letters;
    } tiles[] = {
        {"anagram/listen", TileRule::Anagram, "listen"},
        {"anagram/retain??", TileRule::Anagram, "retain??"},
        {"rack/retains", TileRule::Rack, "retains"},
        {"rack/aeinst?", TileRule::Rack, "aeinst?"},
        {"rack/qz??", TileRule::Rack, "qz??"},
        {"with/ee", TileRule::With, "ee"},
        {"without/aeiou", TileRule::Without, "aeiou"},
        {"only/tnoacil", TileRule::Only, "tnoacil"},
        {"most/e", TileRule::Most, "e"},
    };
    for (const auto& t : tiles)
        benchmark::RegisterBenchmark((std::string("BM_TilesScan/") + t.name).c_str(), BM_TilesScan,
                                     t.rule, t.letters)
            ->Unit(benchmark::kMicrosecond);
    for (const auto& [name, order] :
         {std::pair{"common", WordOrder::Common}, std::pair{"length", WordOrder::Length},
          std::pair{"alpha", WordOrder::Alpha}})
        benchmark::RegisterBenchmark((std::string("BM_SortFound/") + name).c_str(), BM_SortFound,
                                     order)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
}  // namespace lettrix::query

BENCHMARK_MAIN();
