#include <QApplication>
#include <QFile>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/ProgramArguments.h"
#include "app/WindowSystem.h"
#include "ui/AppLook.h"
#include "ui/LettrixProgram.h"

int main(int argc, char* argv[]) {
    using lettrix::app::ProgramAction;
    // Read before the application object exists: help, the version and a
    // mistake need no display, and the toolkit's own options stay in argv
    // for it to take.
    const lettrix::app::ProgramArguments arguments = lettrix::app::parseProgramArguments(
        std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    switch (arguments.action) {
        case ProgramAction::Help:
            std::cout << lettrix::app::programUsage();
            return std::cout.flush() ? 0 : 1;
        case ProgramAction::Version:
            std::cout << "lettrix " LETTRIX_VERSION "\n";
            return std::cout.flush() ? 0 : 1;
        case ProgramAction::Error:
            std::cerr << "lettrix: " << arguments.error << " (see lettrix --help)\n";
            return lettrix::app::kExitUsage;
        case ProgramAction::OpenWindow:
            break;
    }

    // The language, and its list when none is named: told before any window
    // is made, so that a missing list needs no display to be said.
    const lettrix::text::Language language =
        arguments.language ? *lettrix::text::languageNamed(*arguments.language)
                           : lettrix::text::english();
    std::string listOfLanguage;
    if (!arguments.wordList && !language.english()) {
        const lettrix::text::DefaultList list = lettrix::text::defaultListOf(language);
        if (!list.problem.empty()) {
            std::cerr << "lettrix: --lang " << language.code << ": " << list.problem
                      << (language.wordList.empty() ? ": give one as FILE\n"
                                                    : ", or give a word list as FILE\n");
            return 1;
        }
        listOfLanguage = list.path;
    }

    const std::unique_ptr<QApplication> app = lettrix::app::openWindowSystem(argc, argv);
    lettrix::ui::applyLettrixLook();
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("lettrix"));
    // The word list and the help document lie beside the program, wherever
    // it was started from.
    lettrix::ui::LettrixProgram::Options options;
    options.programDirectory = QCoreApplication::applicationDirPath();
    if (arguments.wordList) options.wordListPath = QFile::decodeName(arguments.wordList->c_str());
    options.language = language;
    if (!listOfLanguage.empty()) options.wordListPath = QFile::decodeName(listOfLanguage.c_str());
    lettrix::ui::LettrixProgram program(options);
    if (!program.start()) return 1;
    return QApplication::exec();
}
