// Measures the search by meaning on a set of crossword clues:
//   clue_eval CLUES WORDS COMMONNESS [WORDNET_DIR [GLOSS_INDEX]]
// For each "clue<TAB>answer" line it ranks the list's words of the answer's
// length by the clue, and prints how often the answer is among the first 10,
// and, when its first letter is known too, among the first 3, then each
// clue that misses a goal with the answer's place.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "lexicon/CommonnessLevels.h"
#include "lexicon/WordNet.h"
#include "lexicon/WordNetPhrases.h"
#include "meaning/GlossIndex.h"
#include "meaning/MeaningIdioms.h"
#include "meaning/MeaningOrder.h"
#include "meaning/MeaningSearch.h"
#include "meaning/MeaningText.h"
#include "meaning/PhraseRelatedness.h"
#include "meaning/Thesaurus.h"
#include "meaning/WordNetNames.h"

namespace {

using namespace lettrix;

std::vector<std::string> readWords(const std::string& file) {
    std::vector<std::string> words;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) words.push_back(line);
    }
    return words;
}

// The 1-based place of `answer` among the words kept by `keep`, or 0.
// Set by LETTRIX_CLUE_EVAL_SHOW: print the first ten words of each ranking.
const bool kShow = std::getenv("LETTRIX_CLUE_EVAL_SHOW") != nullptr;

template <class Keep>
std::size_t placeOf(const std::vector<std::string>& words, const std::string& answer,
                    const meaning::RelatedWords& related, const lexicon::CommonnessLevels& levels,
                    Keep keep) {
    std::vector<std::string_view> kept;
    for (const std::string& word : words)
        if (keep(word)) kept.push_back(word);
    const auto order = meaning::orderByMeaning(
        kept, related, [&](std::string_view word) { return levels.levelOf(word); });
    if (kShow) {
        std::cout << "  " << answer << ":";
        for (std::size_t i = 0; i < order.size() && i < 10; ++i) {
            // A phrase may be ranked through its words, with no entry of its own.
            const auto r = meaning::relatednessOf(kept[order[i]], related);
            std::cout << " " << kept[order[i]] << "=" << r->score << " [" << r->reason << "]";
        }
        // And where the answer stands, when it is not among them.
        if (const auto at = meaning::relatednessOf(answer, related))
            std::cout << " | " << answer << "=" << at->score << " [" << at->reason << "]";
        std::cout << "\n";
    }
    for (std::size_t i = 0; i < order.size(); ++i)
        if (kept[order[i]] == answer) return i + 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: clue_eval CLUES WORDS COMMONNESS [WORDNET_DIR [GLOSS_INDEX]]\n";
        return 2;
    }
    auto words = readWords(argv[2]);
    const auto levels = lexicon::loadCommonness(argv[3]);
    const auto reading = lexicon::WordNet::Reading::Whole;
    const auto open = argc > 4
                          ? lexicon::WordNet::open(argv[4], reading)
                          : lexicon::WordNet::open(lexicon::defaultWordNetDirectory(), reading);
    if (!open.wordnet) {
        std::cerr << open.error << "\n";
        return 1;
    }
    std::optional<meaning::GlossIndex> glosses;
    if (argc > 5) glosses = meaning::GlossIndex::load(argv[5], *open.wordnet);
    if (!glosses) glosses = meaning::GlossIndex::build(*open.wordnet);
    // The installed thesaurus, unless LETTRIX_CLUE_EVAL_NO_THESAURUS is set.
    const auto thesaurus = std::getenv("LETTRIX_CLUE_EVAL_NO_THESAURUS")
                               ? meaning::ThesaurusLoad{}
                               : meaning::Thesaurus::load(meaning::defaultThesaurusDirectory());
    const meaning::MeaningSearch search(*open.wordnet, &*glosses, nullptr,
                                        thesaurus.thesaurus ? &*thesaurus.thesaurus : nullptr);

    // Set by LETTRIX_CLUE_EVAL_NAMES: WordNet's proper names are answers
    // too, as with --names, by their letters; set to "asked", only for the
    // clues whose words ask for a name ("capital of Norway").
    const char* names = std::getenv("LETTRIX_CLUE_EVAL_NAMES");
    const bool namesWhenAsked = names && std::string_view(names) == "asked";
    std::vector<std::string> wordsAndNames = words;
    if (names) {
        for (const auto& name : meaning::wordNetNames(*open.wordnet, nullptr, false))
            wordsAndNames.push_back(name.letters);
        std::sort(wordsAndNames.begin(), wordsAndNames.end());
        wordsAndNames.erase(std::unique(wordsAndNames.begin(), wordsAndNames.end()),
                            wordsAndNames.end());
        if (!namesWhenAsked) words = wordsAndNames;
    }

    std::vector<std::string> phraseTexts;
    for (const auto& phrase : lexicon::wordNetPhrases(*open.wordnet))
        phraseTexts.push_back(phrase.text);

    std::ifstream clues(argv[1]);
    std::size_t total = 0, inTen = 0, inThree = 0;
    std::vector<std::string> misses;
    std::chrono::steady_clock::duration spent{};
    for (std::string line; std::getline(clues, line);) {
        if (line.empty() || line.front() == '#') continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const std::string clue = line.substr(0, tab), answer = line.substr(tab + 1);
        const auto start = std::chrono::steady_clock::now();
        const auto related = search.related(clue);
        spent += std::chrono::steady_clock::now() - start;
        // A phrase answer is ranked among WordNet's phrases of its
        // enumeration, as --phrases --enum ranks it.
        const bool phrase = answer.find(' ') != std::string::npos;
        const bool withNames =
            namesWhenAsked && meaning::nameAskedFor(meaning::parseMeaningText(clue));
        const std::vector<std::string>& pool =
            phrase ? phraseTexts : (withNames ? wordsAndNames : words);
        const auto shape = [](const std::string& w) {
            std::string lengths;
            std::size_t run = 0;
            for (const char c : w)
                if (c == ' ' || c == '-') {
                    lengths += std::to_string(run) + ",";
                    run = 0;
                } else {
                    ++run;
                }
            return lengths + std::to_string(run);
        };
        const std::string answerShape = shape(answer);
        const auto byLength = placeOf(pool, answer, related, levels.levels, [&](const auto& w) {
            return w.size() == answer.size() && shape(w) == answerShape;
        });
        const auto byLetter = placeOf(pool, answer, related, levels.levels, [&](const auto& w) {
            return w.size() == answer.size() && w.front() == answer.front() &&
                   shape(w) == answerShape;
        });
        ++total;
        inTen += byLength >= 1 && byLength <= 10;
        inThree += byLetter >= 1 && byLetter <= 3;
        if (!(byLength >= 1 && byLength <= 10) || !(byLetter >= 1 && byLetter <= 3))
            misses.push_back(clue + " -> " + answer + ": place " + std::to_string(byLength) +
                             " by length, " + std::to_string(byLetter) + " with its first letter");
    }
    if (total == 0) return 1;
    std::cout << "clues: " << total << "\n"
              << "length only, answer in the first 10: " << inTen << " (" << 100 * inTen / total
              << " %)\n"
              << "length and first letter, answer in the first 3: " << inThree << " ("
              << 100 * inThree / total << " %)\n";
    std::cout << "mean time of a search: "
              << std::chrono::duration<double, std::milli>(spent).count() / double(total)
              << " ms\n";
    for (const std::string& miss : misses)
        std::cout << "miss: " << miss << "\n";
    return 0;
}
