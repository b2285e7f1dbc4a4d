// Soak test: many GO runs in one window program over a large word list, with
// random grids, random options and Stop clicked at random points. Every run
// that ends by itself must find exactly what the direct scan of lettrix-find
// finds for the same grid; a stopped run must have found a beginning of it,
// and no run may leave its temporary file behind.
// The memory in use is reported at the start and at the end.
//
//   soak_driver WORD_LIST [RUNS] [SEED]
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "search/CriteriaCompiler.h"
#include "search/RunScan.h"
#include "search/ScanChoice.h"
#include "search/WordMatcher.h"
#include "ui/LettrixProgram.h"
#include "ui/ResultListView.h"

namespace {

using lettrix::ui::LettrixProgram;
using lettrix::ui::MainControls;

struct Memory {
    long rssKb = 0;
    long peakKb = 0;
};

Memory memoryNow() {
    Memory m;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) m.rssKb = std::atol(line.c_str() + 6);
        if (line.rfind("VmHWM:", 0) == 0) m.peakKb = std::atol(line.c_str() + 6);
    }
    return m;
}

void printMemory(const char* when, int runs) {
    const Memory m = memoryNow();
    std::printf("memory %s (%d runs): VmRSS %ld kB, VmHWM %ld kB\n", when, runs, m.rssKb, m.peakKb);
    std::fflush(stdout);
}

// What a user might put into the window: mostly a few letters with flags,
// sometimes a length, the options at random, now and then a search within
// the last set or a length text that is not a number.
class Grids {
  public:
    explicit Grids(unsigned seed) : random_(seed) {}

    void fill(const MainControls& c) {
        c.clearall->click();
        const int letters = pick(0, 6);
        for (int i = 0; i < letters; ++i) {
            const auto& row = c.rows[static_cast<std::size_t>(pick(0, 11))];
            row.letter->setText(QString(QChar(letter())));
            switch (pick(0, 9)) {
                case 0:
                    row.notFlag->setChecked(true);
                    break;
                case 1:
                case 2:
                case 3:
                    row.positionLock->setChecked(true);
                    break;
                case 4:
                    row.positionLock->setChecked(true);
                    row.notFlag->setChecked(true);
                    break;
                case 5:
                case 6:
                    row.relativeLock->setChecked(true);
                    break;
                default:
                    break;
            }
        }
        if (pick(0, 15) == 0) c.rows[static_cast<std::size_t>(pick(0, 11))].letter->setText(" ");
        if (pick(0, 2) == 0) c.text2->setText(lengthText());
        c.check2->setChecked(pick(0, 3) == 0);
        c.check7->setChecked(pick(0, 3) == 0);
        if (c.check5->isEnabled()) c.check5->setChecked(pick(0, 2) == 0);
        if (c.check6->isEnabled()) c.check6->setChecked(pick(0, 3) == 0);
        // Some criterion, so that the run starts.
        if (letters == 0 && c.text2->text().isEmpty())
            c.text2->setText(QString::number(pick(2, 9)));
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  private:
    char letter() {
        static const char common[] = "eeeaaaiioonnrrssttlcdgmpbhuyfkwvzxqj";
        return common[pick(0, static_cast<int>(sizeof common) - 2)] - 'a' + 'A';
    }
    QString lengthText() {
        switch (pick(0, 9)) {
            case 0:
                return "1";
            case 1:
                return "abc";
            case 2:
                return " 7";
            case 3:
                return "8.9";
            case 4:
                return "99999999999999999999999";
            default:
                return QString::number(pick(2, 14));
        }
    }

    std::mt19937 random_;
};

// What lettrix-find answers for the grid the window holds now: the same
// corrections, compile, choice of scan and scan, without the window.
std::vector<std::string> directAnswer(LettrixProgram& program) {
    const lettrix::SlotEntries slots = program.window().readSlots();
    const lettrix::SearchOptions options = program.window().readOptions();
    const lettrix::PreparedOptions prepared = lettrix::prepareOptions(slots, options);
    const lettrix::CompiledCriteria compiled = lettrix::compileCriteria(slots, prepared.options);
    const lettrix::WordMatcher matcher(compiled.criteria);
    const lettrix::RunState& state = program.state();
    const std::vector<std::string> previous(state.results.begin(),
                                            state.results.begin() + state.previousCount);
    const lettrix::ScanRange range =
        lettrix::chooseScan(compiled.slots, prepared.options, program.data().index,
                            program.data().words.count(), state.previousCount);
    std::vector<std::string> found;
    for (std::string_view word : lettrix::findWords(range, program.data().words, previous, matcher))
        found.emplace_back(word);
    return found;
}

// Clicks Stop after `hops` rounds of event processing, i.e. at the run's
// hops-th progress point; does nothing once the run has ended.
struct StopPlan {
    int pending = 0;       // queued steps not yet handled
    bool clicked = false;  // Stop was clicked during the run
};

void stopLater(LettrixProgram& program, int hops, StopPlan& plan) {
    ++plan.pending;
    QMetaObject::invokeMethod(
        qApp,
        [&program, hops, &plan] {
            --plan.pending;
            if (!program.state().searching) return;
            if (hops > 1) return stopLater(program, hops - 1, plan);
            plan.clicked = true;
            program.window().controls().findword->click();
        },
        Qt::QueuedConnection);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: soak_driver WORD_LIST [RUNS] [SEED]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString list = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const int runs = argc > 2 ? std::atoi(argv[2]) : 10000;
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 1;

    QTemporaryDir dir;
    if (!dir.isValid() || !QFile::link(list, dir.filePath("wordm.txt"))) {
        std::fprintf(stderr, "soak_driver: cannot prepare a program directory\n");
        return 2;
    }
    QStringList messages;
    LettrixProgram::Options options;
    options.programDirectory = dir.path();
    options.exitProgram = [](int status) { std::exit(status); };
    options.showMessage = [&messages](const QString& text) { messages << text; };
    LettrixProgram program(options);
    if (!program.start()) {
        std::fprintf(stderr, "soak_driver: %s\n", qPrintable(messages.join('\n')));
        return 2;
    }
    std::printf("word list: %d words\n", program.data().words.count());
    printMemory("at the start", 0);

    Grids grids(seed);
    const MainControls& c = program.window().controls();
    int complete = 0, stopped = 0, partway = 0, mismatches = 0;
    for (int run = 1; run <= runs; ++run) {
        grids.fill(c);
        const std::vector<std::string> expected = directAnswer(program);
        StopPlan plan;
        if (grids.pick(0, 2) == 0) stopLater(program, grids.pick(1, 200), plan);
        messages.clear();
        c.findword->click();
        while (plan.pending > 0)
            QCoreApplication::processEvents();

        // A stopped run has found the words before the point where it
        // stopped: a beginning of the full answer.
        const lettrix::RunState& state = program.state();
        const auto found = static_cast<std::size_t>(state.foundCount);
        const std::vector<std::string> got(state.results.begin(),
                                           state.results.begin() + state.foundCount);
        const std::vector<std::string>& shown = c.richTextBox1->lines();
        const bool ok = !state.searching && messages.isEmpty() && shown == got &&
                        !QFile::exists(dir.filePath("tempfile.txt")) &&
                        (plan.clicked ? found <= expected.size() : found == expected.size()) &&
                        std::equal(got.begin(), got.end(), expected.begin());
        ++(plan.clicked ? stopped : complete);
        if (plan.clicked && found < expected.size()) ++partway;
        if (!ok && ++mismatches <= 10)
            std::printf(
                "MISMATCH run %d: found %zu, expected %zu, shown %zu, stopped %d, "
                "messages \"%s\"\n",
                run, found, expected.size(), shown.size(), plan.clicked,
                qPrintable(messages.join(" / ")));
        if (run == 100) printMemory("after 100 runs", run);
        if (run % 1000 == 0) {
            const Memory m = memoryNow();
            std::printf("%d runs, %d mismatches, VmRSS %ld kB, VmHWM %ld kB\n", run, mismatches,
                        m.rssKb, m.peakKb);
            std::fflush(stdout);
        }
    }
    printMemory("at the end", runs);
    std::printf(
        "runs %d: complete %d, stopped %d (%d before the end of their scan), "
        "mismatches %d\n",
        runs, complete, stopped, partway, mismatches);
    return mismatches == 0 ? 0 : 1;
}
