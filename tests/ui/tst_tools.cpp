// The two commands behind the hidden buttons, clicked as the window would:
// the reversal search fills the view and offers the set; the histogram
// draws its bars and lines on the canvas.
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/ui/ProgramFixture.h"
#include "ui/CanvasWidget.h"
#include "ui/ResultListView.h"
#include "ui/Twips.h"

namespace {

// Every initial a..z once, so the lookup reaches each letter, plus the
// reversal pairs the tests look for.
QByteArray toolList() {
    QByteArrayList words{"a",    "bee", "cat",   "dog", "eel", "fig", "gnu",  "hat", "ink",
                         "jam",  "kit", "level", "mom", "nun", "owl", "pots", "qua", "rat",
                         "stop", "tab", "urn",   "vat", "wit", "xi",  "yak",  "zoo"};
    return words.join("\r\n") + "\r\n";
}

// `count` words: `prefix`, then `digits` letters a..p spelling 0, 1, 2, ...
// in base 16, most significant first, so that the list stays in order.
QByteArray numberedWords(const QByteArray& prefix, int count, int digits) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        QByteArray word = prefix;
        for (int digit = digits - 1; digit >= 0; --digit)
            word += static_cast<char>('a' + (i >> (4 * digit)) % 16);
        bytes += word + "\r\n";
    }
    return bytes;
}

}  // namespace

class ToolsTest : public QObject {
    Q_OBJECT

    ProgramFixture* f = nullptr;

  private Q_SLOTS:
    void init() {
        f = new ProgramFixture;
        QVERIFY(f->start(toolList()));
    }
    void cleanup() {
        delete f;
        f = nullptr;
    }

    void reversalSearchListsThePairsAndOffersTheSet() {
        const auto& c = f->controls();
        QVERIFY(!c.backward->isVisible());
        c.backward->click();
        QCOMPARE(c.richTextBox1->lines(),
                 (std::vector<std::string>{"a", "level", "mom", "nun", "pots", "stop"}));
        QVERIFY(c.richTextBox1->isVisible());
        QCOMPARE(f->program->state().previousCount, 6);
        QVERIFY(c.check6->isEnabled() && c.check6->isVisible());
        // Fewer than 1000 words: no progress drawn, the header stays.
        QCOMPARE(c.canvas->texts().size(), std::size_t{1});
        QCOMPARE(c.canvas->texts().front().text, QStringLiteral("(NOT)"));
        QVERIFY(!QFile::exists(f->dir.filePath(QStringLiteral("tempfile.txt"))));
        QCOMPARE(c.findword->text(), QStringLiteral("GO"));
    }

    void aSearchWithinTheReversalsNarrowsThem() {
        const auto& c = f->controls();
        c.backward->click();
        c.check6->setChecked(true);
        c.rows[0].letter->setText(QStringLiteral("O"));
        c.findword->click();
        QCOMPARE(c.richTextBox1->lines(), (std::vector<std::string>{"mom", "pots", "stop"}));
    }

    void histogramDrawsTwentyOneBarsAndTheirLines() {
        const auto& c = f->controls();
        c.count->click();
        const auto& bars = c.canvas->rectangles();
        QCOMPARE(bars.size(), std::size_t{21});
        QCOMPARE(bars[1].from.y, 1000.0);  // length 3: 100 + 300 × 3
        QCOMPARE(bars[1].to.x, 1500 + 21 / 4.0);
        QCOMPARE(bars[1].colour, QColor(Qt::black));
        QStringList texts;
        for (const auto& item : c.canvas->texts())
            texts << item.text;
        QCOMPARE(texts.size(), 22);  // the empty line draws nothing
        QCOMPARE(texts[0], QStringLiteral(" 2 :   1 "));
        QCOMPARE(texts[1], QStringLiteral(" 3 :   21 "));
        QCOMPARE(texts.last(), QStringLiteral("Total words above:   25 "));
        QCOMPARE(c.canvas->texts()[1].at.x, 0.0);
        QCOMPARE(c.canvas->texts()[1].at.y, 1100.0);
        c.count->click();
        QCOMPARE(c.canvas->rectangles().size(), std::size_t{21});
    }

    // A bar for a few words is narrower than a pixel, and one for no word
    // has no width at all: each still shows as a stub one pixel wide, while
    // the drawing keeps the bars' true widths in twips.
    void everyBarShowsAtLeastOnePixelWide() {
        delete f;
        f = new ProgramFixture;
        // Length 3: 120 words, 30 twips; length 5: 1 word; length 6: 600
        // words, 150 twips; no word of any other length.
        QVERIFY(f->start("apple\r\n" + numberedWords("b", 120, 2) + numberedWords("cc", 600, 4)));
        QCOMPARE(lettrix::ui::logicalDpi(), 96.0);  // 15 twips a pixel
        const auto& c = f->controls();
        c.count->click();
        const auto& bars = c.canvas->rectangles();
        QCOMPARE(bars[0].to.x, 1500.0);   // length 2
        QCOMPARE(bars[1].to.x, 1530.0);   // length 3
        QCOMPARE(bars[3].to.x, 1500.25);  // length 5
        QCOMPARE(bars[4].to.x, 1650.0);   // length 6

        const QImage picture = c.canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int length = 2; length <= 22; ++length) {
            const int middle = (150 + 300 * length) / 15;  // the pixel row through the bar
            int width = 0;
            while (picture.pixelColor(100 + width, middle) == QColor(Qt::black))
                ++width;
            const int expected = length == 3 ? 2 : length == 6 ? 10 : 1;
            QVERIFY2(width == expected,
                     qPrintable(QStringLiteral("length %1: %2 pixels").arg(length).arg(width)));
        }
    }
};

QTEST_MAIN(ToolsTest)
#include "tst_tools.moc"
