// The scan of a word file's bytes, in memory: the fields alone,
// then with a grid and with a pattern, against reading them one by one with
// the field reader. The whole process is timed by bench/vs-grep.sh.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "bench/BenchList.h"
#include "query/Pattern.h"
#include "search/CriteriaCompiler.h"
#include "search/WordMatcher.h"
#include "search/WordScan.h"
#include "wordlist/FieldReader.h"
#include "wordlist/PlainWords.h"
#include "wordlist/WordFields.h"

namespace lettrix {
namespace {

void BM_FieldsOneByOne(benchmark::State& state) {
    const std::string text = bench::benchListContent();
    for (auto _ : state) {
        std::size_t fields = 0;
        FieldReader reader(text);
        while (!reader.atEnd()) {
            benchmark::DoNotOptimize(reader.next());
            ++fields;
        }
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_FieldsOneByOne)->Unit(benchmark::kMicrosecond);

void BM_FieldsByMask(benchmark::State& state) {
    const std::string text = bench::benchListContent();
    for (auto _ : state) {
        std::size_t fields = 0;
        forEachField(text, [&](std::string_view field) {
            benchmark::DoNotOptimize(field);
            ++fields;
        });
        benchmark::DoNotOptimize(fields);
    }
}
BENCHMARK(BM_FieldsByMask)->Unit(benchmark::kMicrosecond);

// The one vector pass over a plain list: its shape and its count of words.
void BM_PlainShape(benchmark::State& state) {
    const std::string text = bench::benchListContent();
    for (auto _ : state)
        benchmark::DoNotOptimize(plainShapeOf(text));
}
BENCHMARK(BM_PlainShape)->Unit(benchmark::kMicrosecond);

// The words of a plain list, cut at its line ends alone.
void BM_PlainWords(benchmark::State& state) {
    const std::string text = bench::benchListContent();
    for (auto _ : state) {
        std::size_t words = 0;
        forEachPlainWord(text, [&](std::string_view word) {
            benchmark::DoNotOptimize(word);
            ++words;
        });
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(BM_PlainWords)->Unit(benchmark::kMicrosecond);

// A grid search over the whole list: --slot 3=a:pos.
void BM_ScanGrid(benchmark::State& state) {
    const std::string text = bench::benchListContent();
    SlotEntries slots;
    slots[2] = {"A", false, true, false};
    const CompiledCriteria compiled = compileCriteria(slots, {});
    const WordMatcher matcher(compiled.criteria);
    for (auto _ : state) {
        std::size_t found = 0;
        scanWordText(
            text, 0, [&](std::string_view word) { return matcher.matches(word); },
            [&](std::string_view) { ++found; });
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ScanGrid)->Unit(benchmark::kMicrosecond);

// The same, the lock's letter sought at its place first, as lettrix-find
// scans it.
void BM_ScanGridAnchored(benchmark::State& state) {
    const std::string text = bench::benchListContent();
    SlotEntries slots;
    slots[2] = {"A", false, true, false};
    const CompiledCriteria compiled = compileCriteria(slots, {});
    const WordMatcher matcher(compiled.criteria);
    for (auto _ : state) {
        std::size_t found = 0;
        scanWordText(
            text, 0, [&](std::string_view word) { return matcher.matches(word); },
            [&](std::string_view) { ++found; }, {}, {2, 'a'});
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ScanGridAnchored)->Unit(benchmark::kMicrosecond);

// The crossword pattern ?r?s??e over the whole list.
void BM_ScanPattern(benchmark::State& state) {
    const std::string text = bench::benchListContent();
    const query::Pattern pattern = *query::Pattern::compile("?r?s??e").pattern;
    for (auto _ : state) {
        std::size_t found = 0;
        scanWordText(
            text, 0, [&](std::string_view word) { return pattern.matches(word); },
            [&](std::string_view) { ++found; });
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ScanPattern)->Unit(benchmark::kMicrosecond);

// The same, its rarest fixed letter sought at its place first.
void BM_ScanPatternAnchored(benchmark::State& state) {
    const std::string text = bench::benchListContent();
    const query::Pattern pattern = *query::Pattern::compile("?r?s??e").pattern;
    const AnchoredLetter anchor = rarestAnchor(pattern.anchoredLetters());
    for (auto _ : state) {
        std::size_t found = 0;
        scanWordText(
            text, 0, [&](std::string_view word) { return pattern.matches(word); },
            [&](std::string_view) { ++found; }, {}, anchor);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ScanPatternAnchored)->Unit(benchmark::kMicrosecond);

// Patterns with a run of letters, as lettrix-find scans them (the run sought
// first, the matcher asked only of the words that hold it) and with every
// word asked, the scan before the run was sought.
void BM_ScanLiteral(benchmark::State& state, const char* text, bool seek) {
    const std::string list = bench::benchListContent();
    const query::Pattern pattern = *query::Pattern::compile(text).pattern;
    const std::string required = seek ? query::requiredRunOf({pattern}) : std::string();
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        scanWordText(
            list, 0, [&](std::string_view word) { return pattern.matches(word); },
            [&](std::string_view) { ++found; }, required);
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}

const bool registered = [] {
    for (const char* p : {"*tion*", "*ology", "un*able", "*qu*", "*ness"})
        for (const bool seek : {true, false})
            benchmark::RegisterBenchmark(
                (std::string("BM_ScanLiteral/") + p + (seek ? "/sought" : "/every_word")).c_str(),
                BM_ScanLiteral, p, seek)
                ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
}  // namespace lettrix

BENCHMARK_MAIN();
