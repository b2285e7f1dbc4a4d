// The results view beyond showing words: its context menu (Copy, Select All,
// Save As…, Order), the shortcuts, saving to a file, the orders that change
// only what the view shows, and the tooltip that tells a word's commonness
// and meanings.
#include <sys/resource.h>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <csignal>
#include <optional>

#include "tests/ui/ProgramFixture.h"
#include "tests/ui/TinyWordNet.h"
#include "ui/ResultContextMenu.h"
#include "ui/ResultListView.h"
#include "ui/WordInfo.h"
#include "ui/WordToolTip.h"

Q_DECLARE_METATYPE(std::vector<lettrix::lexicon::PartDefinitions>)

using lettrix::query::WordOrder;
using lettrix::ui::ResultContextMenu;

namespace {

// In the list's order, which is not alphabetical: what a run over the whole
// list finds, in the order it finds them.
const QByteArray kWords = "zebra\r\nant\r\ncobweb\r\nbee\r\nkiwi\r\nemu\r\ndodo\r\n";
const QStringList kRunOrder{"zebra", "ant", "cobweb", "bee", "kiwi", "emu", "dodo"};
// kiwi and dodo are not listed.
const QByteArray kCommonness = "zebra\t50\nant\t35\ncobweb\t60\nbee\t10\nemu\t80\n";

QStringList toQStrings(const std::vector<std::string_view>& words) {
    QStringList list;
    for (const std::string_view word : words)
        list << QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
    return list;
}

QString withoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

QChar mnemonicOf(const QAction& action) {
    const qsizetype at = action.text().indexOf('&');
    return at < 0 ? QChar() : action.text().at(at + 1).toLower();
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "(unreadable)";
    return file.readAll();
}

// Makes writes that pass `bytes` fail with "File too large", as a full disk
// fails them, for whoever runs the test, root included; restored when it goes.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }
    bool active() const { return active_; }

  private:
    rlimit saved_{};
    void (*signal_)(int) = nullptr;
    bool active_ = false;
};

}  // namespace

class ResultViewTest : public QObject {
    Q_OBJECT

    QTemporaryDir wordnetDir_;
    ProgramFixture* f = nullptr;

    const lettrix::ui::MainControls& c() { return f->controls(); }
    lettrix::ui::ResultListView* view() { return c().richTextBox1; }
    ResultContextMenu& menu() { return *f->program->resultMenu(); }
    QStringList shown() { return toQStrings(view()->shownLines()); }
    QStringList given() {
        QStringList list;
        for (const std::string& line : view()->lines())
            list << QString::fromStdString(line);
        return list;
    }
    QStringList results() {
        const auto& state = f->program->state();
        QStringList list;
        for (int i = 0; i < state.foundCount; ++i)
            list << QString::fromStdString(state.results[static_cast<std::size_t>(i)]);
        return list;
    }

    // Starts on `words`, with or without the commonness levels beside it.
    void start(const QByteArray& words, bool withCommonness = true) {
        if (withCommonness)
            ProgramFixture::writeFile(f->dir.filePath(QStringLiteral("commonness.txt")),
                                      kCommonness);
        QVERIFY(f->start(words));
        QVERIFY(QTest::qWaitForWindowActive(&f->window()));
    }
    // A blank in the first slot is a criterion that every word meets.
    void findEveryWord() {
        c().rows[0].letter->setText(QStringLiteral(" "));
        c().findword->click();
        QVERIFY(view()->isVisible());
    }
    QPoint rowCentre(int row) {
        return view()->visualRect(view()->model()->index(row, 0)).center();
    }
    // What the platform sends: for a right click, to the viewport under the
    // pointer; for the Menu key, to the focused view at its current item.
    void openMenu(int row, QContextMenuEvent::Reason reason) {
        const QPoint at = rowCentre(row);
        QContextMenuEvent event(reason, at, view()->viewport()->mapToGlobal(at));
        if (reason == QContextMenuEvent::Mouse) {
            QApplication::sendEvent(view()->viewport(), &event);
        } else {
            view()->setFocus();
            view()->setCurrentIndex(view()->model()->index(row, 0));
            QApplication::sendEvent(view(), &event);
        }
    }
    // The tooltip's label, while it is shown.
    static QLabel* shownTooltip() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits("QTipLabel") && widget->isVisible())
                return qobject_cast<QLabel*>(widget);
        return nullptr;
    }
    QString hover(int row) {
        // A tooltip lingers a moment after it is told to go.
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
            return QStringLiteral("(the last tooltip stays)");
        const QPoint at = rowCentre(row);
        QHelpEvent event(QEvent::ToolTip, at, view()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view()->viewport(), &event);
        if (!QToolTip::isVisible()) return {};
        // The lines as the tooltip shows them, whatever their markup.
        return QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText();
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(wordnetDir_.isValid());
        TinyWordNet::write(
            wordnetDir_.path(),
            {{"noun",
              {{"bee",
                {"flying insect that makes honey", "a social gathering; \"a quilting bee\"",
                 "a third sense", "a fourth sense"}},
               {"kiwi", {"a flightless bird of New Zealand"}},
               {"zebra", {"a striped <wild> horse"}}}},
             {"verb", {{"bee", {"to buzz about"}}}}});
        // WordNet's own variable: where the program looks for the database.
        qputenv("WNSEARCHDIR", wordnetDir_.path().toLocal8Bit());
    }
    void init() { f = new ProgramFixture; }
    void cleanup() {
        QToolTip::hideText();
        delete f;
        f = nullptr;
    }

    void theMenuOpensOnARightClickOrTheMenuKey_data() {
        QTest::addColumn<int>("reason");
        QTest::newRow("right click") << int(QContextMenuEvent::Mouse);
        QTest::newRow("Menu key") << int(QContextMenuEvent::Keyboard);
    }
    void theMenuOpensOnARightClickOrTheMenuKey() {
        QFETCH(int, reason);
        start(kWords);
        findEveryWord();
        openMenu(2, QContextMenuEvent::Reason(reason));
        QMenu* shownMenu = menu().menu();
        QTRY_VERIFY(shownMenu->isVisible());
        QVERIFY(shownMenu->geometry().contains(view()->viewport()->mapToGlobal(rowCentre(2)) +
                                               QPoint(1, 1)));
        QStringList items;
        for (QAction* action : shownMenu->actions())
            items << withoutMnemonic(action->text()) + " " + action->shortcut().toString();
        QCOMPARE(items, (QStringList{"Copy Ctrl+C", "Select All Ctrl+A",
                                     QStringLiteral("Save As\u2026 Ctrl+S"), " ", "Order ", " ",
                                     QStringLiteral("Why not\u2026? ")}));
        QMenu* orderMenu = shownMenu->actions()[4]->menu();
        QVERIFY(orderMenu);
        QStringList orders;
        for (QAction* action : orderMenu->actions())
            orders << withoutMnemonic(action->text()) + (action->isChecked() ? " *" : "");
        QCOMPARE(orders,
                 (QStringList{"Word-list order *", "Most common first", "Shortest first", "A to Z",
                              "", QStringLiteral("Closest in meaning to\u2026")}));
        QVERIFY(orderMenu->actions()[1]->isEnabled());
        // Each menu's keys are distinct, and each order's key is a letter
        // of its own first word ("A to Z" is A).
        for (const QMenu* each : {shownMenu, orderMenu}) {
            QSet<QChar> keys;
            for (const QAction* action : each->actions()) {
                const QChar key = mnemonicOf(*action);
                if (key.isNull()) continue;
                QVERIFY2(!keys.contains(key), qPrintable(action->text()));
                keys.insert(key);
            }
        }
        QCOMPARE(mnemonicOf(*menu().orderAction(WordOrder::Alpha)), QChar('a'));
        shownMenu->close();
    }

    void copyAndSelectAllFromTheMenuAndTheirKeys() {
        start(kWords);
        findEveryWord();
        QItemSelectionModel* selection = view()->selectionModel();
        // No line end after the last word: one word is pasted as it is.
        selection->select(view()->model()->index(3, 0), QItemSelectionModel::Select);
        menu().copyAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("bee"));
        selection->select(view()->model()->index(1, 0), QItemSelectionModel::Select);
        menu().copyAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ant\nbee"));

        menu().selectAllAction()->trigger();
        QCOMPARE(selection->selectedRows().size(), kRunOrder.size());
        selection->clearSelection();

        view()->setFocus();
        QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(selection->selectedRows().size(), kRunOrder.size());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), kRunOrder.join('\n'));
    }

    void withoutWordsOnlyOrderIsOffered() {
        start(kWords);
        c().rows[0].letter->setText(QStringLiteral("X"));
        c().findword->click();
        QCOMPARE(view()->model()->rowCount(), 0);
        QVERIFY(!menu().copyAction()->isEnabled());
        QVERIFY(!menu().selectAllAction()->isEnabled());
        QVERIFY(!menu().saveAsAction()->isEnabled());
        QVERIFY(menu().orderAction(WordOrder::Length)->isEnabled());
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        view()->setFocus();
        QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        // The next run's words make them available again.
        findEveryWord();
        QVERIFY(menu().copyAction()->isEnabled() && menu().saveAsAction()->isEnabled());
    }

    void eachOrderChangesOnlyWhatTheViewShows_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("word-list order") << int(WordOrder::List) << kRunOrder;
        // Stable: kiwi and dodo, both unlisted, keep their order at the end.
        QTest::newRow("most common first")
            << int(WordOrder::Common)
            << QStringList{"bee", "ant", "zebra", "cobweb", "emu", "kiwi", "dodo"};
        QTest::newRow("shortest first")
            << int(WordOrder::Length)
            << QStringList{"ant", "bee", "emu", "kiwi", "dodo", "zebra", "cobweb"};
        QTest::newRow("A to Z") << int(WordOrder::Alpha)
                                << QStringList{"ant", "bee",  "cobweb", "dodo",
                                               "emu", "kiwi", "zebra"};
    }
    void eachOrderChangesOnlyWhatTheViewShows() {
        QFETCH(int, order);
        QFETCH(QStringList, expected);
        start(kWords);
        findEveryWord();
        menu().orderAction(WordOrder(order))->trigger();
        QCOMPARE(shown(), expected);
        QVERIFY(menu().orderAction(WordOrder(order))->isChecked());
        QCOMPARE(view()->model()->index(0, 0).data().toString(), expected.front());
        // The run's own results keep the order it found them in.
        QCOMPARE(results(), kRunOrder);
        QCOMPARE(given(), kRunOrder);
        // Copy takes the words as shown.
        menu().copyAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), expected.join('\n'));

        // The choice holds for the next run of the session.
        c().clearall->click();
        c().rows[0].letter->setText(QStringLiteral("E"));
        c().findword->click();
        QStringList withE;
        for (const QString& word : expected)
            if (word.contains('e')) withE << word;
        QCOMPARE(shown(), withE);
        QVERIFY(menu().orderAction(WordOrder(order))->isChecked());
    }

    void capitalsOfAListOfOnesOwnAreLookedUpAsLowerCase() {
        start("Zebra\r\nKiwi\r\nBEE\r\n");
        findEveryWord();
        menu().orderAction(WordOrder::Common)->trigger();
        QCOMPARE(shown(), (QStringList{"BEE", "Zebra", "Kiwi"}));
        QCOMPARE(hover(1), QStringLiteral("Commonness: everyday\n(n.) a striped <wild> horse"));
    }

    // Order > Closest in meaning to…, on the linked WordNet of the meaning
    // tests: only the related words, closest first; the run's results and
    // the other orders untouched; a cancel changes nothing.
    void closestInMeaningShowsOnlyRelatedWords() {
        qputenv("WNSEARCHDIR", QByteArray(LETTRIX_FIXTURES_DIR "/meaning"));
        start("zebra\r\nocean\r\npaw\r\ncat\r\nlake\r\ntarn\r\n");
        qputenv("WNSEARCHDIR", wordnetDir_.path().toLocal8Bit());
        findEveryWord();
        const QStringList runOrder = {"zebra", "ocean", "paw", "cat", "lake", "tarn"};
        QStringList proposals;
        QString answer = QStringLiteral("feline");
        menu().setMeaningAsker([&](QWidget*, const QString& proposal) {
            proposals << proposal;
            return answer;
        });
        menu().meaningAction()->trigger();
        QCOMPARE(shown(), (QStringList{"cat", "paw"}));
        QVERIFY(menu().meaningAction()->isChecked());
        QCOMPARE(menu().meaningAction()->text(),
                 QStringLiteral("Closest in &meaning to \u201cfeline\u201d"));
        QCOMPARE(results(), runOrder);

        // Cancelled: the meaning order stays, and the text is proposed again.
        answer.clear();
        menu().meaningAction()->trigger();
        QCOMPARE(shown(), (QStringList{"cat", "paw"}));
        QVERIFY(menu().meaningAction()->isChecked());
        QCOMPARE(proposals, (QStringList{"", "feline"}));

        // Equally close (both a kind of body of water, no index of the
        // definitions here): in list order; one step before two.
        answer = QStringLiteral("body of water");
        menu().meaningAction()->trigger();
        QCOMPARE(shown(), (QStringList{"ocean", "lake", "tarn"}));

        // Another order shows every word again.
        menu().orderAction(WordOrder::Alpha)->trigger();
        QVERIFY(!menu().meaningAction()->isChecked());
        QCOMPARE(menu().meaningAction()->text(), QStringLiteral("Closest in &meaning to\u2026"));
        QCOMPARE(shown(), (QStringList{"cat", "lake", "ocean", "paw", "tarn", "zebra"}));
        answer.clear();
        menu().meaningAction()->trigger();
        QVERIFY(menu().orderAction(WordOrder::Alpha)->isChecked());
        QCOMPARE(shown(), (QStringList{"cat", "lake", "ocean", "paw", "tarn", "zebra"}));
    }

    // A meaning none of the words found is related to would show an empty
    // list, as if the search had found nothing: the user is told, and the
    // view keeps its words, its order and its menu as they were.
    void closestInMeaningSaysWhenNothingIsRelated_data() {
        QTest::addColumn<QString>("before");  // the meaning in effect, if any
        QTest::newRow("from A to Z") << "";
        QTest::newRow("from another meaning") << "feline";
    }
    void closestInMeaningSaysWhenNothingIsRelated() {
        QFETCH(QString, before);
        qputenv("WNSEARCHDIR", QByteArray(LETTRIX_FIXTURES_DIR "/meaning"));
        start("zebra\r\npaw\r\ncat\r\n");
        qputenv("WNSEARCHDIR", wordnetDir_.path().toLocal8Bit());
        findEveryWord();
        QString answer = before;
        menu().setMeaningAsker([&](QWidget*, const QString&) { return answer; });
        menu().orderAction(WordOrder::Alpha)->trigger();
        if (!before.isEmpty()) menu().meaningAction()->trigger();
        const QStringList kept = shown();
        const QString keptItem = menu().meaningAction()->text();
        QCOMPARE(kept.isEmpty(), false);
        QVERIFY(f->messages.isEmpty());

        answer = QStringLiteral("body of water");
        menu().meaningAction()->trigger();
        QCOMPARE(f->messages.size(), 1);
        QVERIFY2(f->messages[0].contains(QStringLiteral("\u201cbody of water\u201d")),
                 qPrintable(f->messages[0]));
        QCOMPARE(shown(), kept);
        QCOMPARE(menu().meaningAction()->text(), keptItem);
        QCOMPARE(menu().meaningAction()->isChecked(), !before.isEmpty());
        QCOMPARE(menu().orderAction(WordOrder::Alpha)->isChecked(), before.isEmpty());
    }

    // A long meaning loses its end in the menu, and an ampersand in it is
    // shown, not taken as the item's key.
    void theMeaningItemNamesALongTextShortened() {
        qputenv("WNSEARCHDIR", QByteArray(LETTRIX_FIXTURES_DIR "/meaning"));
        start("zebra\r\nocean\r\npaw\r\ncat\r\n");
        qputenv("WNSEARCHDIR", wordnetDir_.path().toLocal8Bit());
        findEveryWord();
        const QString text = QStringLiteral("feline & cat, a small domesticated carnivore");
        menu().setMeaningAsker([&](QWidget*, const QString&) { return text; });
        menu().meaningAction()->trigger();
        QVERIFY(menu().meaningAction()->isChecked());
        QCOMPARE(menu().meaningAction()->text(),
                 QStringLiteral("Closest in &meaning to \u201c"
                                "feline && cat, a small domesti\u2026\u201d"));
    }

    void backToWordListOrder() {
        start(kWords);
        findEveryWord();
        menu().orderAction(WordOrder::Alpha)->trigger();
        menu().orderAction(WordOrder::List)->trigger();
        QCOMPARE(shown(), kRunOrder);
    }

    void aLongResultAndTheSetWithinKeepTheRunsOrder() {
        // 600 words in descending order, so that A to Z reverses them; more
        // than 200 reach the view through the temporary file.
        QByteArray words;
        QStringList runOrder;
        for (int i = 599; i >= 0; --i) {
            const QString word = QStringLiteral("b%1")
                                     .arg(i, 3, 10, QLatin1Char('0'))
                                     .replace('0', 'a')
                                     .replace('1', 'c')
                                     .replace('2', 'd')
                                     .replace('3', 'e')
                                     .replace('4', 'f')
                                     .replace('5', 'g')
                                     .replace('6', 'h')
                                     .replace('7', 'i')
                                     .replace('8', 'j')
                                     .replace('9', 'k');
            words += word.toLatin1() + "\r\n";
            runOrder << word;
        }
        start(words);
        menu().orderAction(WordOrder::Alpha)->trigger();
        findEveryWord();
        QCOMPARE(given(), runOrder);
        QCOMPARE(results(), runOrder);
        QStringList sorted = runOrder;
        sorted.sort();
        QCOMPARE(shown(), sorted);
        QVERIFY(!QFile::exists(f->dir.filePath(QStringLiteral("tempfile.txt"))));

        // Within the set: the words with a "k", in the order of the set.
        QStringList withK;
        for (const QString& word : runOrder)
            if (word.contains('k')) withK << word;
        c().check6->setChecked(true);
        c().rows[1].letter->setText(QStringLiteral("K"));
        c().findword->click();
        QCOMPARE(results(), withK);
        sorted = withK;
        sorted.sort();
        QCOMPARE(shown(), sorted);
    }

    void mostCommonFirstNeedsTheLevelsAndSaysWhy() {
        start(kWords, false);
        QVERIFY(!f->program->lexicon().commonnessRead());
        findEveryWord();
        openMenu(0, QContextMenuEvent::Mouse);
        QTRY_VERIFY(menu().menu()->isVisible());
        QAction* common = menu().orderAction(WordOrder::Common);
        QVERIFY(!common->isEnabled());
        QVERIFY2(common->toolTip().contains(QStringLiteral("commonness.txt")),
                 qPrintable(common->toolTip()));
        QVERIFY(common->menu() == nullptr);
        menu().menu()->close();
        // Asked for anyway, it changes nothing.
        menu().setOrder(WordOrder::Common);
        QCOMPARE(menu().order(), WordOrder::List);
        QVERIFY(menu().orderAction(WordOrder::List)->isChecked());
        QCOMPARE(shown(), kRunOrder);
    }

    void saveAsWritesTheShownWordsWithLineFeeds() {
        start(kWords);
        findEveryWord();
        menu().orderAction(WordOrder::Length)->trigger();
        QTemporaryDir target;
        QStringList proposals;
        menu().setFileChooser([&](QWidget*, const QString& proposal) {
            proposals << proposal;
            return target.filePath(QStringLiteral("mine.txt"));
        });
        menu().saveAsAction()->trigger();
        QCOMPARE(readAll(target.filePath(QStringLiteral("mine.txt"))),
                 QByteArray("ant\nbee\nemu\nkiwi\ndodo\nzebra\ncobweb\n"));
        // Ctrl+S, a second time: the dialog opens in the folder used last
        // and proposes words.txt again; the file is replaced.
        menu().orderAction(WordOrder::List)->trigger();
        view()->setFocus();
        QTest::keyClick(view(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(proposals, (QStringList{QDir::home().filePath(QStringLiteral("words.txt")),
                                         target.filePath(QStringLiteral("words.txt"))}));
        QCOMPARE(readAll(target.filePath(QStringLiteral("mine.txt"))),
                 kRunOrder.join('\n').toLatin1() + '\n');
        QCOMPARE(QDir(target.path()).entryList(QDir::Files), QStringList{"mine.txt"});
        QVERIFY(f->messages.isEmpty());
    }

    void eachEncodingIsShownCopiedAndSavedAlike_data() {
        QTest::addColumn<QByteArray>("list");  // words, each ended by CR LF
        QTest::addColumn<QStringList>("expected");
        const QStringList accented{QString::fromUtf8("caf\u00e9"), QString::fromUtf8("na\u00efve"),
                                   QString::fromUtf8("stra\u00dfe")};
        QTest::newRow("UTF-8") << QByteArray(
                                      "caf\xc3\xa9\r\nna\xc3\xafve\r\nstra\xc3\x9f"
                                      "e\r\n")
                               << accented;
        QTest::newRow("Latin-1") << QByteArray(
                                        "caf\xe9\r\nna\xefve\r\nstra\xdf"
                                        "e\r\n")
                                 << accented;
        QTest::newRow("plain ASCII") << QByteArray("cat\r\ndog\r\n") << QStringList{"cat", "dog"};
        // The list as a whole decides: one word that is not UTF-8 makes it
        // Latin-1, its UTF-8 words included.
        QTest::newRow("UTF-8 but for one word")
            << QByteArray("caf\xc3\xa9\r\nna\xefve\r\n")
            << QStringList{QString::fromUtf8("caf\u00c3\u00a9"), QString::fromUtf8("na\u00efve")};
    }
    // What the view shows is what Copy gives; Save As gives the list's own
    // bytes, so the saved file reads back as the list did.
    void eachEncodingIsShownCopiedAndSavedAlike() {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, expected);
        start(list, false);
        findEveryWord();
        QStringList rows;
        for (int row = 0; row < view()->model()->rowCount(); ++row)
            rows << view()->model()->index(row, 0).data().toString();
        QCOMPARE(rows, expected);

        menu().copyAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), expected.join('\n'));
        view()->selectionModel()->select(view()->model()->index(0, 0), QItemSelectionModel::Select);
        view()->setFocus();
        QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected.front());

        QTemporaryDir target;
        const QString saved = target.filePath(QStringLiteral("words.txt"));
        menu().setFileChooser([&](QWidget*, const QString&) { return saved; });
        menu().saveAsAction()->trigger();
        QCOMPARE(readAll(saved), QByteArray(list).replace("\r\n", "\n"));
    }

    void ctrlSSavesFromAnywhereInTheWindow_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("GO, after the run") << "findword";
        QTest::newRow("a slot") << "Text1_3";
        QTest::newRow("a flag") << "Check1_3";
        QTest::newRow("the length box") << "Text2";
        QTest::newRow("the view") << "RichTextBox1";
    }
    // Ctrl+S saves the words wherever the focus is; Copy and Select All stay
    // with the focused control, which may have text of its own.
    void ctrlSSavesFromAnywhereInTheWindow() {
        QFETCH(QString, focus);
        start(kWords);
        findEveryWord();
        int asked = 0;
        menu().setFileChooser([&](QWidget*, const QString&) {
            ++asked;
            return QString();
        });
        auto* target = f->window().findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asked, 1);
        if (focus == "RichTextBox1") return;
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        QVERIFY(view()->selectionModel()->selectedRows().isEmpty());

        // Without words in the view there is nothing to save.
        c().rows[0].letter->setText(QStringLiteral("X"));
        c().findword->click();
        target->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asked, 1);
    }

    void cancellingSaveAsWritesNothing() {
        start(kWords);
        findEveryWord();
        int asked = 0;
        menu().setFileChooser([&](QWidget*, const QString&) {
            ++asked;
            return QString();
        });
        menu().saveAsAction()->trigger();
        QCOMPARE(asked, 1);
        QVERIFY(f->messages.isEmpty());
    }

    void aFailedSaveSaysWhyAndChangesNothing_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("reason");
        // Each fails for root too, who may write into a read-only folder.
        QTest::newRow("a folder that is a file") << "file/words.txt"
                                                 << "Not a directory";
        QTest::newRow("a system folder") << "/proc/lettrix-none/words.txt"
                                         << "";
        QTest::newRow("a full disk") << "full/words.txt"
                                     << "File too large";
    }
    void aFailedSaveSaysWhyAndChangesNothing() {
        QFETCH(QString, where);
        QFETCH(QString, reason);
        start(kWords);
        findEveryWord();
        QTemporaryDir target;
        ProgramFixture::writeFile(target.filePath(QStringLiteral("file")), "a file");
        QVERIFY(QDir(target.path()).mkdir(QStringLiteral("full")));
        // What stands there before must stay whole.
        ProgramFixture::writeFile(target.filePath(QStringLiteral("full/words.txt")), "old\n");
        const QString path = where.startsWith('/') ? where : target.filePath(where);
        QStringList proposals;
        menu().setFileChooser([&](QWidget*, const QString& proposal) {
            proposals << proposal;
            return path;
        });
        {
            std::optional<FileSizeLimit> limit;
            if (where.startsWith(QStringLiteral("full"))) {
                limit.emplace(8);
                QVERIFY(limit->active());
            }
            menu().saveAsAction()->trigger();
        }
        QCOMPARE(f->messages.size(), 1);
        const QString message = f->messages.front();
        QVERIFY2(message.contains(QStringLiteral("\"%1\"").arg(path)), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(message.size() > path.size() + 30, qPrintable(message));  // a reason is given
        QCOMPARE(readAll(target.filePath(QStringLiteral("full/words.txt"))), QByteArray("old\n"));
        QCOMPARE(QDir(target.filePath(QStringLiteral("full"))).entryList(QDir::Files),
                 QStringList{"words.txt"});
        QCOMPARE(shown(), kRunOrder);
        // The folder that failed is not remembered.
        menu().saveAsAction()->trigger();
        QCOMPARE(proposals.last(), QDir::home().filePath(QStringLiteral("words.txt")));
    }

    void hoveringAWordTellsItsCommonnessAndMeanings_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("tooltip");
        // Rows in the run's order: zebra ant cobweb bee kiwi emu dodo.
        QTest::newRow("level and senses, at most three a part")
            << 3
            << "Commonness: very common\n(n.) flying insect that makes honey; a social "
               "gathering; a third sense\n(v.) to buzz about";
        QTest::newRow("level and a sense with markup")
            << 0 << "Commonness: everyday\n(n.) a striped <wild> horse";
        QTest::newRow("a sense without a level") << 4 << "(n.) a flightless bird of New Zealand";
        QTest::newRow("a level without a sense") << 5 << "Commonness: rare";
        QTest::newRow("neither: no tooltip") << 6 << "";
    }
    void hoveringAWordTellsItsCommonnessAndMeanings() {
        QFETCH(int, row);
        QFETCH(QString, tooltip);
        start(kWords);
        findEveryWord();
        QCOMPARE(hover(row), tooltip);
    }

    void shortTooltipLinesDoNotWrap_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("a level alone") << 2;
        QTest::newRow("a shorter level alone") << 5;
        QTest::newRow("a level and a short sense") << 0;
        QTest::newRow("beside a long line") << 3;
    }
    // A line of less than about sixty characters stays on one line, however
    // short the whole tooltip is; only a longer one may wrap.
    void shortTooltipLinesDoNotWrap() {
        QFETCH(int, row);
        start(kWords);
        findEveryWord();
        const QStringList lines = hover(row).split('\n');
        QLabel* tip = shownTooltip();
        QVERIFY(tip);
        const QFontMetrics metrics(tip->font());
        const int room =
            tip->contentsRect().width() - 2 * tip->margin() - std::max(tip->indent(), 0);
        int shortLines = 0;
        for (const QString& line : lines) {
            if (line.size() >= 60) continue;
            ++shortLines;
            QVERIFY2(metrics.horizontalAdvance(line) <= room,
                     qPrintable(QStringLiteral("%1 wider than %2").arg(line).arg(room)));
        }
        QVERIFY(shortLines > 0);
    }

    void theTooltipFollowsTheOrderShown() {
        start(kWords);
        findEveryWord();
        menu().orderAction(WordOrder::Common)->trigger();
        QCOMPARE(hover(0), QStringLiteral("Commonness: very common\n(n.) flying insect that makes "
                                          "honey; a social gathering; a third sense\n(v.) to "
                                          "buzz about"));
    }

    void theLexiconIsReadOnFirstUseNotAtStartUp() {
        start(kWords);
        findEveryWord();
        QVERIFY(!f->program->lexicon().wordnetTried());
        QVERIFY(!f->program->lexicon().commonnessRead());
        QVERIFY(!hover(3).isEmpty());
        QVERIFY(f->program->lexicon().wordnetTried());
        QVERIFY(f->program->lexicon().commonnessRead());
    }

    void withoutWordNetTheTooltipTellsTheCommonnessAlone() {
        QTemporaryDir empty;
        qputenv("WNSEARCHDIR", empty.path().toLocal8Bit());
        start(kWords);
        qputenv("WNSEARCHDIR", wordnetDir_.path().toLocal8Bit());
        findEveryWord();
        QCOMPARE(hover(3), QStringLiteral("Commonness: very common"));
        QCOMPARE(hover(4), QString());
    }

    void infoLinesFromALevelAndSenses_data() {
        using lettrix::lexicon::PartDefinitions;
        using lettrix::lexicon::PartOfSpeech;
        QTest::addColumn<int>("level");
        QTest::addColumn<std::vector<PartDefinitions>>("parts");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("nothing") << lettrix::lexicon::kUnlistedLevel
                                 << std::vector<PartDefinitions>{} << QStringList{};
        QTest::newRow("a level above the scale is still told")
            << 95 << std::vector<PartDefinitions>{} << QStringList{"Commonness: very rare"};
        QTest::newRow("three senses of four, every part, an empty part passed over")
            << 40
            << std::vector<PartDefinitions>{{PartOfSpeech::Noun, {"one", "two", "three", "four"}},
                                            {PartOfSpeech::Verb, {}},
                                            {PartOfSpeech::Adverb, {"quickly"}}}
            << QStringList{"Commonness: everyday", "(n.) one; two; three", "(adv.) quickly"};
    }
    void infoLinesFromALevelAndSenses() {
        QFETCH(int, level);
        QFETCH(std::vector<lettrix::lexicon::PartDefinitions>, parts);
        QFETCH(QStringList, lines);
        QStringList got;
        for (const std::string& line : lettrix::ui::wordInfoLines(level, parts))
            got << QString::fromStdString(line);
        QCOMPARE(got, lines);
    }
};

QTEST_MAIN(ResultViewTest)
#include "tst_resultview.moc"
