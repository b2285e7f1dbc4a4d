#include "ui/LettrixProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "lexicon/ProgramLexicon.h"
#include "tools/LengthHistogram.h"
#include "tools/ReversalSearch.h"
#include "ui/CanvasWidget.h"
#include "ui/HelpWindow.h"
#include "ui/KeyboardCommands.h"
#include "ui/ListEncoding.h"
#include "ui/NoSettings.h"
#include "ui/ResultContextMenu.h"
#include "ui/ResultListView.h"
#include "ui/Twips.h"
#include "ui/WhyNotCommand.h"
#include "ui/WindowFont.h"
#include "ui/WindowListRules.h"
#include "ui/WordListDrop.h"
#include "ui/WordToolTip.h"
#include "wordlist/WordListLoader.h"

namespace lettrix::ui {
namespace {

constexpr double kCanvasFontSize = 14;

std::filesystem::path pathIn(const QString& directory, const char* name) {
    return std::filesystem::path(QDir(directory).filePath(QString::fromLatin1(name)).toStdString());
}

// A path as the file system spells it, whatever the characters of its name.
std::filesystem::path localPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString ignoredWordsWarning(const std::filesystem::path& file, std::int64_t ignored) {
    const QString after = ignored == 1
                              ? QStringLiteral("the 1 word after them is ignored")
                              : QStringLiteral("the %1 words after them are ignored").arg(ignored);
    return QStringLiteral(
               "The word list \"%1\" holds more than %2 words. Lettrix uses the first "
               "%2; %3.")
        .arg(QFile::decodeName(file.c_str()))
        .arg(WordList::kCapacity)
        .arg(after);
}

}  // namespace

LettrixProgram::LettrixProgram(Options options)
    : options_(std::move(options)),
      startWordList_(options_.wordListPath.isEmpty()
                         ? pathIn(options_.programDirectory, "wordm.txt")
                         : localPath(options_.wordListPath)),
      startLoad_(std::async(std::launch::async, loadWordList, startWordList_)),
      window_(options_.exitProgram, options_.showMessage),
      state_(options_.resultLimit),
      output_(*window_.controls().richTextBox1, *window_.controls().canvas,
              std::filesystem::path(options_.programDirectory.toStdString())),
      run_(data_, state_, window_, output_),
      lexicon_(lexicon::lexiconBeside(options_.programDirectory.toStdString())) {
    keepNoSettings();
}

LettrixProgram::~LettrixProgram() = default;

bool LettrixProgram::start() {
    help_ = std::make_unique<HelpWindow>(
        QDir(options_.programDirectory).filePath(QStringLiteral("How to use.rtf")));
    WordListLoad load = startLoad_.get();
    applyWindowListRules(startWordList_, ListArrival::StartUp, load);
    if (!adoptWordList(startWordList_, std::move(load))) return false;
    window_.controls().canvas->setFontSize(kCanvasFontSize);
    // A list of the user's own is named once the window is up, as a dropped
    // one is; the default list only when it is out of order, which the user
    // should know of, since every search then reads all of it.
    data_.language = options_.language;
    window_.setLanguage(options_.language);
    if (!options_.wordListPath.isEmpty() || !data_.words.inOrder())
        showLoadedStatus(QFile::decodeName(startWordList_.c_str()));
    output_.drawNotHeader();
    state_.searching = false;
    state_.goColour = window_.buttonColour();
    data_.buildIndexes();
    bindCommands();
    new WordListDrop(
        window_, [this] { return !busy(); }, [this](const QString& path) { useWordList(path); });
    window_.show();
    window_.controls().rows[0].letter->setFocus(Qt::OtherFocusReason);
    return true;
}

bool LettrixProgram::readDroppedList(const std::filesystem::path& file) {
    WordListLoad load = loadWordList(file);
    applyWindowListRules(file, ListArrival::Dropped, load);
    return adoptWordList(file, std::move(load));
}

bool LettrixProgram::adoptWordList(const std::filesystem::path& file, WordListLoad load) {
    if (!load.ok()) {
        // Also on standard error, for whoever started it from a terminal.
        std::fprintf(stderr, "lettrix: %s\n", load.error.c_str());
        window_.showMessageText(QString::fromLocal8Bit(load.error));
        return false;
    }
    if (load.ignoredWords > 0)
        window_.showMessageText(ignoredWordsWarning(file, load.ignoredWords));
    data_.words = std::move(load.words);
    window_.controls().richTextBox1->setEncoding(encodingOf(data_.words));
    return true;
}

void LettrixProgram::bindCommands() {
    const MainControls& c = window_.controls();
    QObject::connect(c.findword, &QPushButton::clicked, &window_,
                     [this] { runCommand([this] { run_.click(); }); });
    QObject::connect(c.helpbutton, &QPushButton::clicked, &window_, [this] { help_->showHelp(); });
    QObject::connect(c.backward, &QPushButton::clicked, &window_,
                     [this] { runCommand([this] { reversalSearch(); }); });
    QObject::connect(c.count, &QPushButton::clicked, &window_, [this] { lengthHistogram(); });
    bindKeyboardCommands(window_, c, [this] { return state_.searching; });
    bindResultView();
}

void LettrixProgram::bindResultView() {
    ResultListView& view = *window_.controls().richTextBox1;
    resultMenu_ = new ResultContextMenu(
        view, lexicon_, [this](const QString& text) { window_.showMessageText(text); });
    resultMenu_->setMeaningFiles(meaning::meaningFilesIn(localPath(options_.programDirectory)));
    auto* toolTip = new WordToolTip(view, lexicon_);  // owned by the view
    toolTip->setLanguage(options_.language);
    whyNot_ = new WhyNotCommand(*resultMenu_->menu(), view, state_, data_, lexicon_,
                                [this](const QString& text) { window_.showMessageText(text); });
}

void LettrixProgram::runCommand(const std::function<void()>& command) {
    // Counted, not flagged: a Stop click is a second call nested in the run.
    ++busy_;
    command();
    --busy_;
}

void LettrixProgram::useWordList(const QString& path) {
    if (busy()) return;
    if (!readDroppedList(localPath(path))) return;
    data_.buildIndexes();
    lookup_.reset();
    forgetResults();
    showLoadedStatus(path);
    output_.drawNotHeader();
}

// The count and the file's name, and whether the list is out of order; a
// name too long for the window loses its middle, so that both its start and
// its extension still show.
void LettrixProgram::showLoadedStatus(const QString& path) {
    const QString before = QStringLiteral("%1 words loaded from ").arg(data_.words.count());
    // A language's list is in the order of its locale, which it was named
    // for: nothing to warn of.
    const QString after = data_.words.inOrder() || !data_.language.english()
                              ? QString()
                              : QStringLiteral(" (not in order: searches read the whole list)");
    const QFontMetricsF metrics(designFont(kCanvasFontSize));
    const double margin = twipsToPixels(ResultOutput::kStatusLineAt.x);
    const double room = window_.width() - 2 * margin - metrics.horizontalAdvance(before + after);
    const QString name = metrics.elidedText(QFileInfo(path).fileName(), Qt::ElideMiddle, room);
    output_.showStatusText((before + name + after).toStdString());
}

// The results of the old list mean nothing for the new one: the view, the
// set "Search within this set." would scan, and its offer go back to how
// start-up leaves them.
void LettrixProgram::forgetResults() {
    output_.clearResultView();
    output_.hideResultView();
    state_.foundCount = 0;
    state_.previousCount = 0;
    state_.lastRun.reset();
    for (std::string& word : state_.results)
        std::string().swap(word);
    window_.untickWithinSet();
    window_.setWithinSetEnabled(false);
}

void LettrixProgram::reversalSearch() {
    // Only this hidden command looks words up, so start-up does not pay for
    // the lookup's table.
    if (!lookup_) lookup_ = std::make_unique<WordLookup>(data_.words, data_.index);
    runReversalSearch(data_.words, *lookup_, state_, output_, window_);
}

void LettrixProgram::lengthHistogram() {
    drawLengthHistogram(countWordLengths(data_.words), *window_.controls().canvas);
}

}  // namespace lettrix::ui
