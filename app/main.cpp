#include <QApplication>

#include "AppLook.h"
#include "LettrixProgram.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lettrix::ui::applyLettrixLook();
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("lettrix"));
    // The word list and the help document lie beside the program, wherever
    // it was started from.
    lettrix::ui::LettrixProgram::Options options;
    options.programDirectory = QCoreApplication::applicationDirPath();
    lettrix::ui::LettrixProgram program(options);
    if (!program.start()) return 1;
    return app.exec();
}
