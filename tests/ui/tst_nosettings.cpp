// The program keeps no settings and writes nothing lasting: a session that
// uses everything that could leave a trace (the file dialog of Save As, the
// help, a tooltip, a dropped list, Exit) leaves the home and configuration
// folders holding only the file the user chose to save.
#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "tests/ui/FileDrop.h"
#include "tests/ui/ProgramFixture.h"
#include "ui/HelpWindow.h"
#include "ui/ResultContextMenu.h"
#include "ui/ResultListView.h"

namespace {

// Every file and folder under `root`, relative to it.
QStringList entriesUnder(const QString& root) {
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(root).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

// Accepts the file dialog's proposal, as a user pressing Return does, once
// the dialog is up.
void acceptSaveDialog() {
    QTimer::singleShot(50, [] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return acceptSaveDialog();
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

}  // namespace

class NoSettingsTest : public QObject {
    Q_OBJECT
  public:
    NoSettingsTest(QString home, QString config)
        : home_(std::move(home)), config_(std::move(config)) {}

  private Q_SLOTS:
    void aWholeSessionLeavesOnlyTheSavedFile() {
        ProgramFixture f;
        ProgramFixture::writeFile(f.dir.filePath(QStringLiteral("commonness.txt")), "bee\t10\n");
        QVERIFY(f.start("ant\r\nbee\r\ncat\r\n"));
        QVERIFY(QTest::qWaitForWindowActive(&f.window()));
        const auto& c = f.controls();
        c.rows[0].letter->setText(QStringLiteral(" "));
        c.findword->click();
        lettrix::ui::ResultListView* view = c.richTextBox1;
        QVERIFY(view->isVisible());

        // A tooltip over "bee".
        const QPoint at = view->visualRect(view->model()->index(1, 0)).center();
        QHelpEvent hover(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &hover);
        QVERIFY(QToolTip::isVisible());

        // Save As through the real file dialog, which proposes words.txt in
        // the home folder.
        const QString saved = QDir(home_).filePath(QStringLiteral("words.txt"));
        acceptSaveDialog();
        f.program->resultMenu()->saveAsAction()->trigger();
        QCOMPARE(ProgramFixture::readFile(saved), QByteArray("ant\nbee\ncat\n"));

        c.helpbutton->click();
        QVERIFY(QTest::qWaitForWindowExposed(&f.program->help()));

        const QString other = f.dir.filePath(QStringLiteral("other.txt"));
        ProgramFixture::writeFile(other, "dog\r\nemu\r\n");
        QVERIFY(dragAndDrop(&f.window(), *filesData({other})).dropAccepted);
        QCOMPARE(f.program->data().words.count(), 2);

        c.end->click();
        QCOMPARE(f.exits, QList<int>{0});
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(entriesUnder(home_), QStringList{"words.txt"});
        QCOMPARE(entriesUnder(config_), QStringList());
    }

  private:
    QString home_;
    QString config_;
};

// The folders are set before the application object exists, as they are
// for a user whose session starts the program.
int main(int argc, char* argv[]) {
    QTemporaryDir home;
    QTemporaryDir config;
    if (!home.isValid() || !config.isValid()) qFatal("no temporary folders");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    NoSettingsTest test(home.path(), config.path());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nosettings.moc"
