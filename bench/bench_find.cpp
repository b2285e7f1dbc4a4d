// The scan of a word file's bytes, in memory: the fields alone,
// then with a grid and with a pattern, against reading them one by one with
// the field reader. The whole process is timed by bench/vs-grep.sh.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchList.h"
#include "query/CompiledQuery.h"
#include "query/Pattern.h"
#include "query/SlotText.h"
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

// The queries of bench/vs-grep.sh, each scanned as lettrix-find scans it:
// its compiled query's plan (the run, the letter at a place, the lengths,
// the letters held and not held) and its matcher, in process.
struct PlannedQuery {
    const char* name;
    std::vector<const char*> slots;  // N=L[:FLAGS]
    bool toEnd;
    const char* length;   // "" for none
    const char* pattern;  // or nullptr
};

void BM_ScanPlanned(benchmark::State& state, const PlannedQuery& asked) {
    const std::string list = bench::benchListContent();
    SlotEntries slots;
    for (const char* slot : asked.slots) {
        const query::SlotText read = query::readSlot(slot, text::english(), "--slot");
        slots[static_cast<std::size_t>(read.number - 1)] = read.entry;
    }
    SearchOptions options;
    options.lockToEnd = asked.toEnd;
    options.lengthText = asked.length;
    query::CompiledQuery compiled;
    compiled.setGrid(slots, options);
    if (asked.pattern != nullptr) compiled.add(*query::Pattern::compile(asked.pattern).pattern);
    const ScanPlan plan = compiled.scanPlan();
    const auto accept = [&](std::string_view word) {
        return compiled.matches(word, [](std::string_view) { return 0; });
    };
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        scanWordText(
            list, 0, accept, [&](std::string_view) { ++found; }, plan.requiredRun, plan.anchor,
            plan.lengths, plan.letters, plan.runEndsWord);
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}

const PlannedQuery kPlannedQueries[] = {
    {"position_lock", {"3=a:pos"}, false, "", nullptr},
    {"required_counts", {"1=e", "2=e", "3=s"}, false, "", nullptr},
    {"relative_pattern", {"2=t:rel", "4=r:rel"}, false, "", nullptr},
    {"end_lock_ing", {"10=i:pos", "11=n:pos", "12=g:pos"}, true, "", nullptr},
    {"not_letters", {"1=o", "2=e:not", "3=a:not"}, false, "", nullptr},
    {"length_only", {}, false, "7", nullptr},
    {"pattern_suffix", {}, false, "", "*ing"},
    {"pattern_classes", {}, false, "", "[bcd]@#@*"},
    {"pattern_inner_star", {}, false, "", "un*able"},
    {"literal_ness", {}, false, "", "*ness"},
};

const bool registered = [] {
    for (const PlannedQuery& asked : kPlannedQueries)
        benchmark::RegisterBenchmark((std::string("BM_ScanPlanned/") + asked.name).c_str(),
                                     BM_ScanPlanned, asked)
            ->Unit(benchmark::kMicrosecond);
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
