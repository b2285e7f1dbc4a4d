// The window with --lang: the slots take the language's letters, GO matches
// each word's letters, and the words are shown and copied as the list
// spells them.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "tests/ui/ProgramFixture.h"
#include "ui/CanvasWidget.h"
#include "ui/ResultContextMenu.h"
#include "ui/ResultListView.h"
#include "ui/WhyNotCommand.h"
#include "ui/WordToolTip.h"

// Drives the program's window in a chosen language: a test picks the language, starts a fixture on
// a small word list, fills the slots, presses GO and compares the list of results. The fixture
// pointer is null until a test makes one, so start(), or the same steps written out, must come
// before any other helper. There is no init or cleanup: each test replaces the fixture of the one
// before it.
class LanguageWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFixture> f;

    void start(const char* code, const QByteArray& words) {
        f = std::make_unique<ProgramFixture>();
        // The language is set before the fixture starts. The code must name a known language,
        // since the result is dereferenced unchecked.
        f->language = *lettrix::text::languageNamed(code);
        QVERIFY(f->start(words));
    }
    void type(const QString& letters) {
        // Character k goes into slot k, so "ÉLÉ" fills the first three slots and leaves the others
        // alone. The text may not be longer than the grid.
        for (int k = 0; k < letters.size(); ++k) {
            QLineEdit* slot = f->controls().rows[static_cast<std::size_t>(k)].letter;
            slot->setText(letters.mid(k, 1));
        }
    }
    QStringList found() {
        QStringList words;
        // The list holds its lines as UTF-8, so they are converted with an explicit length before
        // being compared with the expected spellings.
        for (const std::string& line : f->controls().richTextBox1->lines())
            words << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        return words;
    }
    void go() { f->controls().findword->click(); }
    // Asks Why not...? about `word` through the menu item, as a user does.
    QString askAbout(const QString& word) {
        // The asker stands in for the dialog and holds its own copy of the word, because it stays
        // installed after this helper returns.
        f->program->whyNot()->setWordAsker(
            [word](QWidget*) -> std::optional<QString> { return word; });
        // Old messages go first, so that the last message read below can come only from this
        // question.
        f->messages.clear();
        // The menu is never opened here, so its signal is sent by hand, to let whatever prepares
        // the menu run before the item is triggered.
        Q_EMIT f->program->resultMenu()->menu()->aboutToShow();
        f->program->whyNot()->action()->trigger();
        return f->messages.isEmpty() ? QString() : f->messages.last();
    }

  private Q_SLOTS:
    void findsTheSpellingByItsLetters_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("slots");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QStringList>("words");
        // "elephants" has the same first eight letters but nine in all, so the length of 8 keeps
        // it out.
        QTest::newRow("French: ELEPHANT in slots 1-8")
            << "fr" << QByteArray("éléphant\r\nelephants\r\nzèbre\r\n") << "ELEPHANT"
            << "8" << QStringList{"éléphant"};
        QTest::newRow("French: an accented letter typed in a slot")
            << "fr" << QByteArray("éléphant\r\nzèbre\r\n") << "ÉLÉ"
            << "8" << QStringList{"éléphant"};
        // The ß counts as two letters: Straße is read as S-T-R-A-S-S-E, seven letters, and fits
        // just as Strasse does. Straßen has eight and is left out.
        QTest::newRow("German: STRASSE finds Straße")
            << "de" << QByteArray("Straße\r\nStrasse\r\nStraßen\r\n") << "STRASSE"
            << "7" << QStringList{"Straße", "Strasse"};
        QTest::newRow("Spanish: accents dropped")
            << "es" << QByteArray("canción\r\ncancion\r\n") << "CANCION"
            << "7" << QStringList{"canción", "cancion"};
        // Ñ is a letter of its own, not an accented N, so "nino" is missing from the result. Both
        // "niño" and "Niño" come back, each in its own case.
        QTest::newRow("Spanish: a slot takes Ñ")
            << "es" << QByteArray("nino\r\nniño\r\nNiño\r\n") << "NIÑO"
            << "4" << QStringList{"niño", "Niño"};
        QTest::newRow("Spanish: N is not Ñ") << "es" << QByteArray("nino\r\nniño\r\n") << "NINO"
                                             << "4" << QStringList{"nino"};
        QTest::newRow("Italian: accents dropped")
            << "it" << QByteArray("città\r\ncittà\r\n") << "CITTA"
            << "5" << QStringList{"città", "città"};
    }
    void findsTheSpellingByItsLetters() {
        QFETCH(QString, code);
        QFETCH(QByteArray, list);
        QFETCH(QString, slots);
        QFETCH(QString, length);
        QFETCH(QStringList, words);
        start(code.toLatin1().constData(), list);
        type(slots);
        f->controls().text2->setText(length);
        go();
        // The whole list is compared, so the order, the accents and any extra word all count.
        QCOMPARE(found(), words);
    }

    void aSlotTakesALetterOfTheLanguageUpperCased() {
        start("fr", "éléphant\r\n");
        QLineEdit* slot = f->controls().rows[0].letter;
        slot->setText(QStringLiteral("é"));
        QCOMPARE(slot->text(), QStringLiteral("É"));
        slot->setText(QStringLiteral("ß"));  // two letters: no one box holds it
        QCOMPARE(slot->text(), QString());
    }

    void anEnglishSlotStaysAToZ() {
        // No language is set here, so the fixture's default applies and é is thrown out instead of
        // becoming É.
        f = std::make_unique<ProgramFixture>();
        QVERIFY(f->start("elephant\r\n"));
        QLineEdit* slot = f->controls().rows[0].letter;
        slot->setText(QStringLiteral("é"));
        QCOMPARE(slot->text(), QString());
    }

    void copiesTheWordAsSpelled() {
        start("fr", "éléphant\r\n");
        type(QStringLiteral("ELEPHANT"));
        go();
        // The row is selected through the model, without a mouse, because the copy action works on
        // the selection.
        f->controls().richTextBox1->selectionModel()->select(
            f->controls().richTextBox1->model()->index(0, 0), QItemSelectionModel::Select);
        f->program->resultMenu()->copyAction()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("éléphant"));
    }

    void whyNotAsksTheLettersAndNamesTheSpelling() {
        start("fr", "éléphant\r\nzèbre\r\n");
        type(QStringLiteral("ELEPHANT"));
        go();
        // Only the first line of the answer is compared. The slots still hold ELEPHANT from the
        // run, and that is what both questions are judged against.
        QCOMPARE(askAbout(QStringLiteral("éléphant")).section('\n', 0, 0),
                 QStringLiteral("éléphant fits"));
        QCOMPARE(askAbout(QStringLiteral("zèbre")).section('\n', 0, 0),
                 QStringLiteral("zèbre does not fit"));
    }

    void theTooltipShowsTheThesaurusEntry() {
        // Static, so that the path lives on for as long as the fixture, which outlasts this
        // function, may refer to it.
        static const std::string thesaurus = LETTRIX_FIXTURES_DIR "/thesaurus/th_fr_test";
        f = std::make_unique<ProgramFixture>();
        f->language = *lettrix::text::languageNamed("fr");
        f->language.thesaurus = thesaurus;
        QVERIFY(f->start("hibou\r\nténèbres\r\n"));
        // The tooltip object is found by its type among the children of the result list, and asked
        // for its text without hovering.
        auto* toolTip = f->controls().richTextBox1->findChild<lettrix::ui::WordToolTip*>();
        QVERIFY(toolTip);
        const QString text = toolTip->textFor("hibou");
        QVERIFY2(text.contains(QStringLiteral("synonyms: chouette, hulotte, sombre")),
                 qPrintable(text));
        QVERIFY(toolTip->textFor("ténèbres").isEmpty());  // no entry of its own
    }

    void aLocaleOrderedListIsNotCalledOutOfOrder() {
        f = std::make_unique<ProgramFixture>();
        f->language = *lettrix::text::languageNamed("fr");
        // The list is written to a file of its own and named through wordListPath, so start() is
        // given no words.
        ProgramFixture::writeFile(f->dir.filePath("fr.txt"), "zèbre\r\néléphant\r\n");
        f->wordListPath = f->dir.filePath("fr.txt");
        QVERIFY(f->start(QByteArray()));
        QVERIFY(f->messages.isEmpty());
        bool warned = false;
        // A warning would be drawn on the canvas, so every text there is searched.
        for (const auto& item : f->controls().canvas->texts())
            warned |= item.text.contains(QStringLiteral("not in order"));
        QVERIFY(!warned);
    }
};

// The class is defined in a .cpp file, so the moc output has to be included after it for Q_OBJECT
// to link.
QTEST_MAIN(LanguageWindowTest)
#include "tst_language.moc"
