// Measures --cryptic on a set of invented clues: for each part of the set
// (the clues tuned on and those held out) and each kind of wordplay, the
// share of clues whose answer is among the first three, and the first.
// It reports; it does not judge. Usage:
//   cryptic_measure CLUES.tsv PROGRAM_DIRECTORY [--misses]
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"

namespace {

struct Clue {
    std::string part, kind, enumeration, answer, text;
};

std::vector<Clue> readClues(const std::string& path) {
    std::vector<Clue> clues;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Clue clue;
        std::getline(fields, clue.part, '\t');
        std::getline(fields, clue.kind, '\t');
        std::getline(fields, clue.enumeration, '\t');
        std::getline(fields, clue.answer, '\t');
        std::getline(fields, clue.text);
        clues.push_back(std::move(clue));
    }
    return clues;
}

// The answer's place among those lettrix-find --cryptic prints (1 first), 0 if absent.
int placeOf(const Clue& clue, const std::filesystem::path& programDirectory) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    lettrix::cli::runLettrixFind({"--cryptic", clue.text, "--enum", clue.enumeration},
                                 programDirectory, {in, out, err}, "measure");
    std::istringstream lines(out.str());
    std::string word;
    for (int place = 1; std::getline(lines, word); ++place)
        if (word == clue.answer) return place;
    return 0;
}

struct Tally {
    int clues = 0, first = 0, firstThree = 0;

    void add(int place) {
        ++clues;
        first += place == 1;
        firstThree += place >= 1 && place <= 3;
    }
};

std::string percent(int n, int of) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(0) << (of ? 100.0 * n / of : 0.0) << " %";
    return text.str();
}

bool mechanical(const std::string& kind) {
    return kind == "hidden" || kind == "reversed-hidden" || kind == "anagram" ||
           kind == "reversal" || kind == "deletion";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: cryptic_measure CLUES.tsv PROGRAM_DIRECTORY [--misses]\n";
        return 2;
    }
    const std::vector<Clue> clues = readClues(argv[1]);
    const bool misses = argc > 3 && std::string(argv[3]) == "--misses";
    std::map<std::string, std::map<std::string, Tally>> tallies;  // part, kind
    for (const Clue& clue : clues) {
        const int place = placeOf(clue, argv[2]);
        for (const std::string& part : {clue.part, std::string("all")}) {
            tallies[part][clue.kind].add(place);
            tallies[part]["(all kinds)"].add(place);
            if (mechanical(clue.kind)) tallies[part]["(mechanical)"].add(place);
        }
        if (misses && (place == 0 || place > 3))
            std::cout << "miss\t" << clue.part << '\t' << clue.answer << '\t' << place << '\t'
                      << clue.text << '\n';
    }
    for (const auto& [part, kinds] : tallies)
        for (const auto& [kind, tally] : kinds)
            std::cout << part << '\t' << std::left << std::setw(16) << kind << tally.clues
                      << " clues\tfirst 3: " << percent(tally.firstThree, tally.clues)
                      << "\tfirst: " << percent(tally.first, tally.clues) << '\n';
    return 0;
}
