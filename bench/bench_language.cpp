// A query over Debian's whole French list (346,205 words, UTF-8, accents
// folded) against the same query over an English list of as many words
// (the benchmark list and each of its words with an s after it): the cost
// of a language's letters. The goal is at most 1.5 times the English time.
// The French list is read where wfrench installs it; without it the French
// case is skipped.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "bench/BenchList.h"
#include "query/Pattern.h"
#include "search/SpelledScan.h"
#include "wordlist/WordFields.h"

namespace lettrix {
namespace {

constexpr const char* kFrenchList = "/usr/share/dict/french";

std::string fileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string englishOfFrenchSize(std::size_t words) {
    const std::string bench = bench::benchListContent();
    std::string text;
    std::size_t count = 0;
    for (const char* suffix : {"", "s", "es"})
        forEachWord(bench, [&](std::string_view word) {
            if (count++ < words) (((text += word) += suffix) += '\n');
        });
    return text;
}

std::size_t wordCount(const std::string& text) {
    std::size_t count = 0;
    forEachWord(text, [&](std::string_view) { ++count; });
    return count;
}

void scanWith(benchmark::State& state, const std::string& text, const char* code) {
    const text::Language language = *text::languageNamed(code);
    const query::Pattern pattern = *query::Pattern::compile("e*t?n").pattern;
    for (auto _ : state) {
        std::size_t found = 0;
        scanSpelledText(
            text, language,
            [&](std::string_view, std::string_view letters) { return pattern.matches(letters); },
            [&](std::string_view) { ++found; });
        benchmark::DoNotOptimize(found);
    }
    state.counters["words"] = static_cast<double>(wordCount(text));
}

void BM_QueryFrenchWhole(benchmark::State& state) {
    const std::string text = fileText(kFrenchList);
    if (text.empty()) {
        state.SkipWithError("no /usr/share/dict/french (Debian package wfrench)");
        return;
    }
    scanWith(state, text, "fr");
}
BENCHMARK(BM_QueryFrenchWhole)->Unit(benchmark::kMillisecond);

// The yardstick: as many English words, through the same reader (whose
// letters are then the spellings themselves).
void BM_QueryEnglishOfTheSameSize(benchmark::State& state) {
    const std::size_t words = wordCount(fileText(kFrenchList));
    scanWith(state, englishOfFrenchSize(words == 0 ? 346205 : words), "xx");
}
BENCHMARK(BM_QueryEnglishOfTheSameSize)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lettrix

BENCHMARK_MAIN();
