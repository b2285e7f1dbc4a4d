// The window side of a run, on the 174,000-word list: start-up of the whole
// program, a GO that finds every word until the view holds them all, a GO of
// a typical grid, and, as the baseline the results view was chosen against,
// a plain text editor filled with the same 174,000 lines.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "bench/BenchList.h"
#include "ui/AppLook.h"
#include "ui/LettrixProgram.h"
#include "ui/ResultListView.h"

namespace lettrix {
namespace {

// A program directory holding the benchmark list as its wordm.txt.
class BenchDirectory {
  public:
    BenchDirectory() {
        QFile file(dir_.filePath(QStringLiteral("wordm.txt")));
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the word list");
        file.write(QByteArray::fromStdString(bench::benchListContent()));
    }
    QString path() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
};

std::unique_ptr<ui::LettrixProgram> startProgram(const BenchDirectory& dir) {
    ui::LettrixProgram::Options options;
    options.programDirectory = dir.path();
    options.exitProgram = [](int) {};
    options.showMessage = [](const QString&) {};
    auto program = std::make_unique<ui::LettrixProgram>(options);
    if (!program->start()) qFatal("the benchmark list did not load");
    return program;
}

void BM_StartUpUntilShown(benchmark::State& state) {
    const BenchDirectory dir;
    for (auto _ : state) {
        auto program = startProgram(dir);
        if (!QTest::qWaitForWindowExposed(&program->window())) qFatal("window not shown");
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpUntilShown)->Unit(benchmark::kMillisecond);

// GO clicks on the grid that `fillGrid` enters, each until the view holds
// and has painted the words found.
void runGo(benchmark::State& state, const std::function<void(const ui::MainControls&)>& fillGrid) {
    const BenchDirectory dir;
    auto program = startProgram(dir);
    const auto& c = program->window().controls();
    fillGrid(c);
    for (auto _ : state) {
        c.findword->click();
        QCoreApplication::processEvents();
    }
    state.counters["found"] = static_cast<double>(program->state().foundCount);
    state.counters["view_lines"] = static_cast<double>(c.richTextBox1->lines().size());
}

// A lone blank in the first slot: every word fits.
void BM_GoFindingEveryWord(benchmark::State& state) {
    runGo(state, [](const ui::MainControls& c) { c.rows[0].letter->setText(QStringLiteral(" ")); });
}
BENCHMARK(BM_GoFindingEveryWord)->Unit(benchmark::kMillisecond);

// Five-letter words beginning with s and ending in e, without an a: a
// typical query.
void BM_GoTypicalGrid(benchmark::State& state) {
    runGo(state, [](const ui::MainControls& c) {
        c.rows[0].letter->setText(QStringLiteral("S"));
        c.rows[0].positionLock->setChecked(true);
        c.rows[4].letter->setText(QStringLiteral("E"));
        c.rows[4].positionLock->setChecked(true);
        c.rows[2].letter->setText(QStringLiteral("A"));
        c.rows[2].notFlag->setChecked(true);
        c.text2->setText(QStringLiteral("5"));
    });
}
BENCHMARK(BM_GoTypicalGrid)->Unit(benchmark::kMillisecond);

// The same 174,000 lines in a plain text editor, laid out and shown.
void BM_BaselinePlainTextEditFill(benchmark::State& state) {
    const QString text = QString::fromLatin1(QByteArray::fromStdString(bench::benchListContent()))
                             .remove(QLatin1Char('\r'));
    QPlainTextEdit edit;
    edit.resize(305, 361);
    edit.show();
    for (auto _ : state) {
        edit.setPlainText(text);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(edit.document()->blockCount());
    }
    state.counters["lines"] = edit.document()->blockCount();
}
BENCHMARK(BM_BaselinePlainTextEditFill)->Unit(benchmark::kMillisecond);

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
