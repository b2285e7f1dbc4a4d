// The baseline of bench/startup.sh: the least a Qt Widgets program does to
// show a window of the main window's size at its place, a QWidget with one
// label. Start-up figures of the window program are given as a ratio to this
// one, timed on the same display in the same run.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {

// The main window's client area and place, in twips, as the window program
// lays them out at the screen's logical dpi.
int pixels(double twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setGeometry(pixels(105, dpi), pixels(390, dpi), pixels(11055, dpi), pixels(8115, dpi));
    QLabel label(QStringLiteral("Bare window"), &window);
    label.move(20, 20);
    window.show();
    return app.exec();
}
