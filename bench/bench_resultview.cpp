// The results view's additions on the 174,000-word list: showing it in each
// order against putting the same words back in their own order (the
// baseline), and the text of a word's tooltip on the installed WordNet.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <string>
#include <vector>

#include "bench/BenchList.h"
#include "lexicon/Lexicon.h"
#include "ui/AppLook.h"
#include "ui/ResultContextMenu.h"
#include "ui/ResultListView.h"
#include "ui/WordInfo.h"
#include "ui/WordToolTip.h"
#include "wordlist/WordListLoader.h"

namespace lettrix {
namespace {

using query::WordOrder;

const std::vector<std::string>& benchWords() {
    static const std::vector<std::string> words = [] {
        const WordList list = parseWordList(bench::benchListContent()).words;
        std::vector<std::string> all;
        for (int i = 1; i <= list.count(); ++i)
            all.emplace_back(list[i]);
        return all;
    }();
    return words;
}

lexicon::Lexicon& lexicon() {
    static lexicon::Lexicon source(LETTRIX_COMMONNESS_FILE, lexicon::defaultWordNetDirectory());
    return source;
}

// The view shown with every word, then switched to `order` and painted; the
// switch back to the list's order is not timed.
void BM_ShowInOrder(benchmark::State& state) {
    const auto order = static_cast<WordOrder>(state.range(0));
    ui::ResultListView view;
    view.resize(305, 361);
    ui::ResultContextMenu menu(view, lexicon(), [](const QString&) {});
    view.setLines(benchWords(), static_cast<int>(benchWords().size()));
    view.show();
    if (!lexicon().commonness().ok()) state.SkipWithError("commonness.txt is missing");
    for (auto _ : state) {
        menu.setOrder(order);
        QCoreApplication::processEvents();
        state.PauseTiming();
        menu.setOrder(WordOrder::List);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["words"] = static_cast<double>(view.shownLines().size());
}
BENCHMARK(BM_ShowInOrder)
    ->Arg(static_cast<int>(WordOrder::List))
    ->Arg(static_cast<int>(WordOrder::Common))
    ->Arg(static_cast<int>(WordOrder::Length))
    ->Arg(static_cast<int>(WordOrder::Alpha))
    ->Unit(benchmark::kMillisecond);

// The tooltip's text for every 50th word: what one hover costs once the
// levels and the database are open.
void BM_ToolTipText(benchmark::State& state) {
    std::vector<std::string_view> sample;
    for (std::size_t i = 0; i < benchWords().size(); i += 50)
        sample.push_back(benchWords()[i]);
    lexicon().commonness();
    if (!lexicon().wordnet()) state.SkipWithError("no WordNet database");
    std::size_t characters = 0;
    for (auto _ : state)
        for (const std::string_view word : sample)
            characters += ui::toolTipHtml(ui::wordInfoLines(lexicon(), word)).size();
    benchmark::DoNotOptimize(characters);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sample.size()));
}
BENCHMARK(BM_ToolTipText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lettrix

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lettrix::ui::applyLettrixLook();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
