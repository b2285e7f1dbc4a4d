/*
 * Feeds rich text, plain text and files to the reader and checks the QTextDocument that comes
 * back. Small cases pair a source with one expected string: describe renders a document as a line
 * per block, with marks for alignment and character formats, so a whole result is compared at
 * once. Other tests look at margins, tab stops and column widths, which that string leaves out,
 * and at the bounds on oversized input. The last one goes through loadRtfFile, whose result holds
 * a status and either a document or a reason for refusing.
 */
#include "rtf/RtfLimits.h"
#include "rtf/RtfReader.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

using namespace lettrix::rtf;

namespace {

// Qt alignments are flags that may be combined, hence the bit tests instead of equality. Left
// gives no mark.
QString alignmentMark(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter) return "C|";
    if (alignment & Qt::AlignRight) return "R|";
    if (alignment & Qt::AlignJustify) return "J|";
    return {};
}

// One fragment as "text", or "[attributes:text]" when it is formatted in any
// way other than the plain 12-point default.
QString describeFragment(const QTextFragment& fragment) {
    const QTextCharFormat format = fragment.charFormat();
    QStringList attributes;
    if (format.fontWeight() >= QFont::Bold) attributes << "b";
    if (format.fontItalic()) attributes << "i";
    if (format.fontUnderline()) attributes << "u";
    const double points = format.fontPointSize();  // 0 in plain text: the default
    if (points != 0 && points != 12) attributes << QString::number(points) + "pt";
    if (!format.fontFamilies().toStringList().isEmpty())
        attributes << format.fontFamilies().toStringList().join('/');
    // A format without a colour has a NoBrush foreground whose colour still reads as black, so the
    // style is tested first to keep "no colour" apart from an explicit black.
    if (format.foreground().style() != Qt::NoBrush)
        attributes << format.foreground().color().name();
    QString text = fragment.text();
    // A \line stays within its block as U+2028. Spelling it out keeps it apart from the newline
    // that describe puts between paragraphs.
    text.replace(QChar::LineSeparator, "<line>");
    if (attributes.isEmpty()) return text;
    return "[" + attributes.join(',') + ":" + text + "]";
}

// The whole document, one line per paragraph (table cells included, in
// reading order), each led by its alignment when that is not left.
QString describe(const QTextDocument& document) {
    QStringList lines;
    // Qt keeps the paragraphs of table cells in the same chain of blocks as the rest, so no walk
    // through frames is needed.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line = alignmentMark(block.blockFormat().alignment());
        for (auto it = block.begin(); !it.atEnd(); ++it)
            line += describeFragment(it.fragment());
        lines << line;
    }
    return lines.join('\n');
}

QByteArray repeated(const QByteArray& piece, int times) {
    QByteArray bytes;
    bytes.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        bytes += piece;
    return bytes;
}

// Looks at the direct children of the root frame only, so a nested table is not found. The
// document owns the table, which must not outlive it; null means there is none.
QTextTable* firstTable(const QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) return table;
    }
    return nullptr;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the rows for the slot of
// the same name, which then runs once per row.
class TestRtfReader : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void readsTextAndFormats_data();
    void readsTextAndFormats();
    void paragraphIndentsAndSpacing();
    void tableCellsAndTheTextAfterThem();
    void boundsHostileDocuments_data();
    void boundsHostileDocuments();
    void boundsFormatChangesButKeepsTheText();
    void breaksEndlessWordsButKeepsTheText();
    void loadsFiles();
};

// The lengths below are pixels at 96 dpi (15 twips a pixel), the offscreen
// screen's logical dpi.
void TestRtfReader::initTestCase() {
    // When initTestCase fails, Qt Test skips the other tests, so a different dpi shows up here
    // once and not as a series of wrong margins.
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
}

void TestRtfReader::readsTextAndFormats_data() {
    // QFETCH finds a column by its name and type, so both must match the variables in
    // readsTextAndFormats.
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    // Text and paragraphs.
    QTest::newRow("paragraphs") << QByteArray(R"({\rtf1 Hello\par World})") << "Hello\nWorld";
    // Not a raw string, so \r\n are real line ends: the pair inside the word vanishes, and the
    // newline after \par merely ends that control word.
    QTest::newRow("line ends in the source are no text")
        << QByteArray("{\\rtf1 Hel\r\nlo\\par\nWorld}") << "Hello\nWorld";
    QTest::newRow("line and tab") << QByteArray(R"({\rtf1 a\line b\tab c})") << "a<line>b\tc";
    QTest::newRow("escaped backslash and braces")
        << QByteArray(R"({\rtf1 a\\b\{c\}})") << "a\\b{c}";
    // One space after a control word belongs to the word, so none appears before the x.
    QTest::newRow("typographic words")
        << QByteArray(R"({\rtf1 \ldblquote x\rdblquote\emdash y\bullet})")
        << QString::fromUtf8("“x”—y•");
    QTest::newRow("unknown words are ignored")
        << QByteArray(R"({\rtf1 a\foo123 b\bar c\*d})") << "abcd";

    // Character formats and their scope.
    QTest::newRow("bold, italic, underline ranges")
        << QByteArray(R"({\rtf1 a\b b\b0 c\i d\i0 e\ul f\ulnone g\uldb h\ul0 i})")
        << "a[b:b]c[i:d]e[u:f]g[u:h]i";
    // A closing brace brings back the format in force at its opening brace: z is bold but no
    // longer italic, and w is plain.
    QTest::newRow("groups restore the format")
        << QByteArray(R"({\rtf1 {\b x{\i y}z}w})") << "[b:x][b,i:y][b:z]w";
    QTest::newRow("plain resets character formats")
        << QByteArray(R"({\rtf1\b\i\ul\fs40 x\plain y})") << "[b,i,u,20pt:x]y";
    QTest::newRow("font size in half points")
        << QByteArray(R"({\rtf1\fs36 Big\fs20 small\fs21 odd})")
        << "[18pt:Big][10pt:small][10.5pt:odd]";
    // \deff0 gives the a its font without any \f. The colour table starts with an empty entry,
    // number 0, so \cf0 takes the colour away again, while 1 and 2 are the colours listed.
    QTest::newRow("font and colour tables")
        << QByteArray(R"({\rtf1\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\fmodern Courier New;}})"
                      R"({\colortbl;\red255\green0\blue0;\red0\green0\blue128;})"
                      R"(a\f1\cf1 b\cf2 c\cf0\f0 d})")
        << "[Arial:a][Courier New,#ff0000:b][Courier New,#000080:c][Arial:d]";

    // Paragraph alignment: a paragraph takes the properties in force at its end.
    QTest::newRow("alignment") << QByteArray(
                                      R"({\rtf1\qc C\par\pard\qr R\par\pard\qj J\par\pard L})")
                               << "C|C\nR|R\nJ|J\nL";
    QTest::newRow("alignment lasts until pard")
        << QByteArray(R"({\rtf1\qc a\par b\par\pard c})") << "C|a\nC|b\nc";

    // Characters beyond ASCII.
    QTest::newRow("hex escape, default code page 1252")
        << QByteArray(R"({\rtf1\ansi caf\'e9 \'80})") << QString::fromUtf8("café €");
    // Read in code page 1252 the same two bytes would be ä and à.
    QTest::newRow("hex escape in the named code page")
        << QByteArray(R"({\rtf1\ansi\ansicpg1251 \'e4\'e0})") << QString::fromUtf8("да");
    QTest::newRow("unicode with its fallback skipped")
        << QByteArray(R"({\rtf1 \u8364? EUR})") << QString::fromUtf8("€ EUR");
    QTest::newRow("uc sets the fallback length")
        << QByteArray(R"({\rtf1\uc2 \u8364??x\uc0\u233 y})") << QString::fromUtf8("€xéy");
    // The escape takes four bytes in the source, yet it is skipped whole as a single character.
    QTest::newRow("a hex escape is one fallback character")
        << QByteArray(R"({\rtf1 \u233\'e9x})") << QString::fromUtf8("éx");
    // The parameter is a signed 16-bit number, so a negative one has 65536 added: -4064 becomes
    // 61472, U+F020. -10179 and -8704 become D83D and DE00, a surrogate pair that forms one
    // character.
    QTest::newRow("negative values and surrogate pairs")
        << QByteArray(R"({\rtf1 \u-4064?\u-10179?\u-8704?})") << QString::fromUtf8("\uf020😀");

    // Destinations that are not shown.
    QTest::newRow("skipped destinations")
        << QByteArray(R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red255\green0\blue0;})"
                      R"({\stylesheet{\s0 Normal;}}{\info{\title T}}{\*\generator Gen;})"
                      R"({\*\unknown zz}{\header H}{\footer F}{\pict\pngblip 89504e47})"
                      R"(visible})")
        << "[Arial:visible]";
    QTest::newRow("no paragraph from a skipped destination")
        << QByteArray(R"({\rtf1 a{\*\x b\par c}d})") << "ad";
    // The four bytes after "\bin4 " are "}{}}". Taken as data they close nothing, and the brace
    // that follows them ends the group, leaving b visible.
    QTest::newRow("binary data is passed over")
        << QByteArray("{\\rtf1 a{\\*\\blob\\bin4 }{}}}b}") << "ab";
    QTest::newRow("a field shows its result")
        << QByteArray(R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})") << "link";

    // Malformed rich text.
    QTest::newRow("unclosed groups")
        << QByteArray(R"({\rtf1 {\b bold {\i both)") << "[b:bold ][b,i:both]";
    // The second brace in "}}" closes the outermost group, so y and z are never read as text.
    QTest::newRow("the document ends where its group closes")
        << QByteArray(R"({\rtf1 {\b x}}y}z)") << "[b:x]";
    QTest::newRow("truncated in a hex escape") << QByteArray(R"({\rtf1 abc\'e)") << "abc";
    QTest::newRow("truncated after a backslash") << QByteArray("{\\rtf1 abc\\") << "abc";
    QTest::newRow("huge parameters are bounded")
        << QByteArray(R"({\rtf1\fs99999999999999999999 x\fs-5 y\u99999999999?z)"
                      R"(\li-99999999999999\uc99999999999 w})")
        << "[400pt:x][1pt:yzw]";
    QTest::newRow("a huge bin length ends the document")
        << QByteArray(R"({\rtf1 a\bin99999999999 bcd})") << "a";
    // Deep enough to strain a reader that recursed for each group. The bold is set in the
    // innermost one, so " after" is plain only if all the formats are restored on the way out.
    QTest::newRow("10,000 nested groups")
        << QByteArray("{\\rtf1 " + repeated("{", 10000) + "\\b deep" + repeated("}", 10000) +
                      " after}")
        << "[b:deep] after";
    QTest::newRow("10,000 unclosed groups")
        << QByteArray("{\\rtf1 " + repeated("{\\i ", 10000) + "x") << "[i:x]";

    // Not rich text at all.
    QTest::newRow("plain text") << QByteArray("plain {\\b not rtf}\nline two")
                                << "plain {\\b not rtf}\nline two";
    QTest::newRow("plain UTF-8 text") << QByteArray("caf\xC3\xA9") << QString::fromUtf8("café");
    // A lone E9 byte is not valid UTF-8, so the reader has to fall back to a single-byte reading,
    // in which it is é.
    QTest::newRow("plain text that is not UTF-8")
        << QByteArray("caf\xE9") << QString::fromUtf8("café");
    QTest::newRow("empty file") << QByteArray() << "";
    // The mark and the white space before the opening brace must not make the input count as plain
    // text.
    QTest::newRow("byte order mark and blank lines before rich text")
        << QByteArray("\xEF\xBB\xBF\r\n {\\rtf1 x}") << "x";
}

void TestRtfReader::readsTextAndFormats() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    const auto document = readRtf(rtf);
    QCOMPARE(describe(*document), expected);
}

void TestRtfReader::paragraphIndentsAndSpacing() {
    const auto document = readRtf(R"({\rtf1\li1440\ri720\fi-360\sb240\sa120\tx2880 a\par\pard b})");
    const QTextBlockFormat indented = document->firstBlock().blockFormat();
    // At 15 twips a pixel, 1440 is 96, 720 is 48, -360 is -24, 240 is 16 and 120 is 8.
    QCOMPARE(indented.leftMargin(), 96);
    QCOMPARE(indented.rightMargin(), 48);
    QCOMPARE(indented.textIndent(), -24);
    QCOMPARE(indented.topMargin(), 16);
    QCOMPARE(indented.bottomMargin(), 8);
    // Qt measures tabs from the start of the first line, at 1440 - 360:
    // the stop at 2880 lies 1800 twips on.
    QCOMPARE(indented.tabPositions().size(), 1);
    QCOMPARE(indented.tabPositions().front().position, 120);

    // \pard before b clears what \li, \fi and \tx set; otherwise the second paragraph would
    // inherit it.
    const QTextBlockFormat reset = document->lastBlock().blockFormat();
    QCOMPARE(reset.leftMargin(), 0);
    QCOMPARE(reset.textIndent(), 0);
    QVERIFY(reset.tabPositions().isEmpty());
}

void TestRtfReader::tableCellsAndTheTextAfterThem() {
    // \cell ends a cell, while \par inside one only starts another paragraph in it, as between b
    // and c. The last \pard has no \intbl after it, which puts "after" below the table.
    const auto document =
        readRtf(R"({\rtf1 before\par)"
                R"(\trowd\cellx1440\cellx4320\pard\intbl\b Flag\b0\cell Meaning\cell\row)"
                R"(\trowd\cellx1440\cellx4320\pard\intbl a\cell b\par c\cell\row)"
                R"(\pard after})");
    QTextTable* table = firstTable(*document);
    QVERIFY(table);
    QCOMPARE(table->rows(), 2);
    QCOMPARE(table->columns(), 2);
    // Selects all of a cell. selectedText separates paragraphs with U+2029, turned into newlines
    // here for comparison. It uses table, so the null check has to come first.
    const auto cellText = [&](int row, int column) {
        const QTextTableCell cell = table->cellAt(row, column);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText().replace(QChar::ParagraphSeparator, '\n');
    };
    QCOMPARE(cellText(0, 0), "Flag");
    QCOMPARE(cellText(0, 1), "Meaning");
    QCOMPARE(cellText(1, 0), "a");
    QCOMPARE(cellText(1, 1), "b\nc");
    QCOMPARE(describe(*document), "before\n[b:Flag]\nMeaning\na\nb\nc\nafter");
    const auto widths = table->format().columnWidthConstraints();
    // \cellx names the right edge of a cell, not its width, so the second width is a difference:
    // 2880 twips, or 192 pixels.
    QCOMPARE(widths.size(), 2);
    QCOMPARE(widths[1].rawValue(), 192);  // 4320 - 1440 twips
}

void TestRtfReader::boundsHostileDocuments_data() {
    QTest::addColumn<QByteArray>("bytes");

    // Far enough past the paragraph bound that a row adding one paragraph per repetition must be
    // cut short.
    const int many = 3 * kMaxShownParagraphs;
    QTest::newRow("empty paragraphs") << QByteArray("{\\rtf1 " + repeated("\\par", many) + "}");
    QTest::newRow("table rows without cells")
        << QByteArray("{\\rtf1\\trowd\\cellx100" + repeated("\\intbl a\\row ", many) + "}");
    QTest::newRow("table rows") << QByteArray("{\\rtf1\\trowd\\cellx100\\cellx200" +
                                              repeated("\\intbl a\\cell b\\cell\\row ", many) +
                                              "}");
    // Qt tables are rectangular, so a single row of 60 cells would widen all the one-cell rows
    // before it. Those rows stop 10 short of the cell bound, and the last row carries the count
    // past it.
    QTest::newRow("many rows, then a wide row") << QByteArray(
        "{\\rtf1\\trowd\\cellx100" + repeated("\\intbl a\\cell\\row ", kMaxShownTableCells - 10) +
        repeated("\\intbl a\\cell", 60) + "}");
    QTest::newRow("one endless word")
        << QByteArray("{\\rtf1 " + repeated("x", 2 * kMaxShownCharacters) + "}");
    QTest::newRow("plain text lines") << repeated("a\n", many);
    // Six characters repeated for half the bound make three times the bound.
    QTest::newRow("plain text without lines") << repeated("plain ", kMaxShownCharacters / 2);
}

// However the input is made, the document stays within the bounds and says
// that it was cut short.
void TestRtfReader::boundsHostileDocuments() {
    QFETCH(QByteArray, bytes);
    const auto document = readRtf(bytes);
    QVERIFY(document->blockCount() <= kMaxShownParagraphs + 128);
    // characterCount includes one separator for each block, hence the paragraph bound in the sum.
    // The 128 is slack in both checks, which leaves room for the closing note.
    QVERIFY(document->characterCount() <= kMaxShownCharacters + kMaxShownParagraphs + 128);
    QCOMPARE(document->lastBlock().text(), QString::fromLatin1(kTruncatedNote));
}

void TestRtfReader::boundsFormatChangesButKeepsTheText() {
    const int pairs = kMaxFormatRunsPerParagraph;
    // Each pair changes the format twice, so the paragraph asks for twice as many runs as the
    // bound allows. Past the bound only formatting may be lost, never letters.
    const auto document = readRtf("{\\rtf1 " + repeated("\\b x\\b0 y", pairs) + "\\par z}");
    const QTextBlock flood = document->firstBlock();
    QCOMPARE(flood.text(), QString(repeated("xy", pairs)));
    int runs = 0;
    for (auto it = flood.begin(); !it.atEnd(); ++it)
        ++runs;
    QVERIFY(runs <= kMaxFormatRunsPerParagraph);
    // The next paragraph is formatted again.
    QCOMPARE(describe(*document).section('\n', 1), "z");
}

void TestRtfReader::breaksEndlessWordsButKeepsTheText() {
    const QByteArray word = repeated("x", 2500);
    // Rich and plain input must break alike: 2500 characters come back as three blocks, thus two
    // newlines. remove changes text in place, so the count comes first.
    for (const auto& document : {readRtf("{\\rtf1 " + word + "}"), readRtf(word)}) {
        QString text = document->toPlainText();
        QCOMPARE(text.count('\n'), 2);
        QCOMPARE(text.remove('\n'), QString(word));
    }
}

void TestRtfReader::loadsFiles() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A failing check here returns from the lambda only, and loadsFiles goes on with the failure
    // recorded.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    write("good.rtf", R"({\rtf1 {\b Help}})");
    write("big.rtf", "{\\rtf1 " + repeated("x", 100) + "}");
    // The length keeps the zero bytes, at which a plain C string would end. The literal is split
    // because the E would otherwise be read as another hex digit after \x7F.
    write("binary.rtf", QByteArray("\x7F"
                                   "ELF\x02\x01\x00\x00",
                                   8));
    // FF FE is the byte order mark of little-endian UTF-16; two bytes each for h and i follow,
    // which makes six.
    write("utf16.txt", QByteArray("\xFF\xFEh\0i\0", 6));

    RtfFileResult good = loadRtfFile(dir.filePath("good.rtf"));
    QCOMPARE(good.status, RtfFileResult::Status::Loaded);
    QCOMPARE(describe(*good.document), "[b:Help]");

    RtfFileResult utf16 = loadRtfFile(dir.filePath("utf16.txt"));
    QCOMPARE(utf16.status, RtfFileResult::Status::Loaded);
    QCOMPARE(utf16.document->toPlainText(), "hi");

    struct Refusal {
        QString name;
        qint64 maxBytes;
        RtfFileResult::Status status;
    };
    // "." is the directory itself: it exists, so it counts as unreadable and not as missing.
    // big.rtf has 108 bytes and is refused only because its row lowers the limit to 50.
    const QList<Refusal> refusals = {
        {"absent.rtf", kMaxRtfFileBytes, RtfFileResult::Status::Missing},
        {".", kMaxRtfFileBytes, RtfFileResult::Status::Unreadable},
        {"binary.rtf", kMaxRtfFileBytes, RtfFileResult::Status::Unreadable},
        {"big.rtf", 50, RtfFileResult::Status::TooLarge},
    };
    for (const Refusal& refusal : refusals) {
        const RtfFileResult result = loadRtfFile(dir.filePath(refusal.name), refusal.maxBytes);
        QVERIFY2(result.status == refusal.status, qPrintable(refusal.name));
        QVERIFY2(!result.document, qPrintable(refusal.name));
        QVERIFY2(!result.reason.isEmpty(), qPrintable(refusal.name));
    }
    QCOMPARE(loadRtfFile(dir.filePath("big.rtf"), 50).reason, "it is larger than 50 bytes");
}

// Supplies main with a GUI application object, which initTestCase needs for the primary screen.
// The moc include follows because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
