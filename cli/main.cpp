// lettrix-find: the search of the Lettrix window from a terminal or a script.
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "lexicon/ProgramDirectory.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return lettrix::cli::runLettrixFind(
        std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc),
        lettrix::lexicon::programDirectory(argc > 0 ? argv[0] : nullptr),
        {std::cin, std::cout, std::cerr}, LETTRIX_VERSION);
}
