// Two copies of the program started from one folder, made to GO at the same
// moment many times: each must show exactly its own words every time, and no
// temporary file may be left behind.
//
// Without arguments this is the test: it writes a word list into a folder of
// its own, starts two copies of itself as real processes on that folder
// (`--copy FOLDER LETTER ROUNDS`), lets them go together and checks what
// they report and what the folder holds afterwards. Each copy starts the
// real program, runs its searches with GO and compares every result with
// the words of its letter, read from the list on its own.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "ui/AppLook.h"
#include "ui/LettrixProgram.h"
#include "ui/ResultListView.h"

namespace {

constexpr int kRounds = 100;
constexpr int kTimeoutMs = 240'000;

// Words of b and of c, many of each, so that each copy's results go through
// the temporary file (200 or more) and take a while to write and read back,
// and the two copies' results differ in count as well as in content.
QByteArray wordList() {
    QByteArray bytes;
    for (const auto& [letter, count] : {std::pair{'b', 20000}, std::pair{'c', 24000}})
        for (int i = 0; i < count; ++i) {
            std::string word(1, letter);
            for (int n = i, digit = 0; digit < 4; ++digit, n /= 26)
                word += static_cast<char>('a' + n % 26);
            bytes += QByteArray::fromStdString(word) + "\r\n";
        }
    return bytes;
}

std::vector<std::string> wordsBeginningWith(const QString& listFile, char letter) {
    QFile file(listFile);
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<std::string> words;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const std::string word = line.trimmed().toStdString();
        if (!word.empty() && word.front() == letter) words.push_back(word);
    }
    return words;
}

// One copy: starts the program on `folder`, says "ready", waits for a line
// on its input, then runs `rounds` searches for the words of `letter`.
int runCopy(int argc, char** argv) {
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const char letter = argv[3][0];
    const int rounds = std::atoi(argv[4]);
    QApplication app(argc, argv);
    lettrix::ui::applyLettrixLook();
    lettrix::ui::LettrixProgram::Options options;
    options.programDirectory = folder;
    options.exitProgram = [](int) {};
    options.showMessage = [](const QString& text) { std::cerr << text.toStdString() << '\n'; };
    lettrix::ui::LettrixProgram program(options);
    if (!program.start()) return 3;
    const std::vector<std::string> expected =
        wordsBeginningWith(QDir(folder).filePath(QStringLiteral("wordm.txt")), letter);
    const auto& controls = program.window().controls();
    controls.rows[0].letter->setText(QString(QChar(letter)));
    controls.rows[0].positionLock->setChecked(true);

    std::cout << "ready" << std::endl;
    std::string go;
    std::getline(std::cin, go);
    for (int round = 1; round <= rounds; ++round) {
        controls.findword->click();
        const auto& shown = controls.richTextBox1->lines();
        if (shown != expected || program.state().foundCount != static_cast<int>(expected.size())) {
            std::cerr << "copy " << letter << ", round " << round << ": " << shown.size()
                      << " words shown, " << program.state().foundCount << " counted, "
                      << expected.size() << " expected\n";
            return 1;
        }
    }
    return 0;
}

bool waitForReady(QProcess& copy) {
    while (!copy.canReadLine())
        if (!copy.waitForReadyRead(kTimeoutMs)) return false;
    return copy.readLine().trimmed() == "ready";
}

int fail(const std::string& why) {
    std::cerr << "FAIL: " << why << '\n';
    return 1;
}

int runTest(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid()) return fail("no temporary folder");
    QFile list(folder.filePath(QStringLiteral("wordm.txt")));
    if (!list.open(QIODevice::WriteOnly) || list.write(wordList()) < 0) return fail("no list");
    list.close();

    QProcess copies[2];
    const char letters[2] = {'b', 'c'};
    for (int i = 0; i < 2; ++i) {
        copies[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copies[i].start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--copy"), folder.path(), QString(QChar(letters[i])),
                         QString::number(kRounds)});
    }
    for (QProcess& copy : copies)
        if (!waitForReady(copy)) return fail("a copy did not start");
    for (QProcess& copy : copies)
        copy.write("go\n");
    // Written only when the process's channel is served: serve both now,
    // not each in turn while waiting for it to finish.
    for (QProcess& copy : copies)
        if (!copy.waitForBytesWritten(kTimeoutMs)) return fail("a copy was not told to go");
    int status = 0;
    for (QProcess& copy : copies) {
        if (!copy.waitForFinished(kTimeoutMs)) {
            copy.kill();
            copy.waitForFinished();
            status = fail("a copy did not finish in time");
        } else if (copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0) {
            status = fail("a copy showed words that are not its own");
        }
    }
    const QStringList left =
        QDir(folder.path())
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    if (left != QStringList{QStringLiteral("wordm.txt")})
        status = fail("files left behind: " + left.join(' ').toStdString());
    if (status == 0) std::cout << "PASS: two copies, " << kRounds << " runs each\n";
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--copy") return runCopy(argc, argv);
    return runTest(argc, argv);
}
