#include <QApplication>

#include "AppLook.h"
#include "LettrixProgram.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lettrix::ui::applyLettrixLook();
    // The word list and the help document lie beside the program, wherever
    // it was started from.
    lettrix::ui::LettrixProgram program({QCoreApplication::applicationDirPath()});
    if (!program.start()) return 1;
    return app.exec();
}
