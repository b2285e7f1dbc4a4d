#include "cli/FindArguments.h"

#include <algorithm>

#include "cli/FindOptions.h"
#include "cli/LanguageOption.h"
#include "cli/OptionRules.h"
#include "meaning/MeaningIdioms.h"
#include "options/ParseArguments.h"
#include "query/PhraseChoice.h"
#include "wordplay/Fodder.h"

namespace lettrix::cli {
namespace {

// Both sources cannot be the one standard input.
std::string sourceError(const FindArguments& parsed) {
    if (parsed.wordsPath == "-" && parsed.withinPath == "-")
        return "--words - and --within - cannot both read standard input";
    return {};
}

// --minus and --plus change the letters of the last --anagram, recompiled
// as typed in the language; then every tile rule joins the query, in the
// order given. An error line, or "".
std::string addTiles(FindArguments& a) {
    const auto anagram = std::find_if(a.tiles.rbegin(), a.tiles.rend(), [](const TileArgument& t) {
        return t.rule == query::TileRule::Anagram;
    });
    if (a.fodderChanged && anagram != a.tiles.rend()) {
        const wordplay::FodderAdjust adjust =
            wordplay::adjustFodder(anagram->letters, a.fodderMinus, a.fodderPlus);
        if (!adjust.ok()) return adjust.error;
        query::TilesParse parse =
            query::LetterTiles::parseTyped(anagram->rule, adjust.letters, a.language);
        if (!parse.ok()) return "--anagram: " + parse.error;
        a.compiledTiles[static_cast<std::size_t>(a.tiles.rend() - anagram) - 1] =
            std::move(*parse.tiles);
    }
    for (query::LetterTiles& tiles : a.compiledTiles)
        a.query.add(std::move(tiles));
    a.compiledTiles.clear();
    return {};
}

std::size_t tileCount(const FindArguments& a, query::TileRule rule) {
    return static_cast<std::size_t>(std::count_if(
        a.tiles.begin(), a.tiles.end(), [rule](const TileArgument& t) { return t.rule == rule; }));
}

// The query as the arguments ask for it, built once they are all read: the
// grid with a GO run's corrections, the enumeration, where the words come
// from, and the phrases the enumeration implies.
void buildQuery(FindArguments& a) {
    a.query.setGrid(a.slots, a.options);
    if (a.enumeration) a.query.setEnumeration(*a.enumeration);
    query::WordSourceRequest source;
    source.listPath = a.wordsPath.value_or("");
    source.withinPath = a.withinPath;
    source.language = a.language;
    const bool singleWords =
        a.withinPath || a.mode == FindMode::Reversals || a.mode == FindMode::Cryptic;
    // A definition that asks for a name ("capital of Norway") brings the names.
    source.wordnetNames = a.wordnetNames || (a.means && a.language.english() && !singleWords &&
                                             meaning::nameAskedFor(*a.means));
    source.minWordLetters = a.minWordLetters;
    source.mustHold = a.mustHold;
    query::choosePhrases(
        source,
        {a.phraseWords, tileCount(a, query::TileRule::Anagram) != 0, a.wordnetPhrases,
         a.means.has_value(), singleWords, a.maxResults, a.countOnly},
        a.enumeration);
    a.query.setSource(std::move(source));
}

// The word-game options that only make sense together; an error line or "".
std::string checkGames(const FindArguments& a) {
    const std::size_t anagrams = tileCount(a, query::TileRule::Anagram);
    const std::size_t racks = tileCount(a, query::TileRule::Rack);
    if (!a.phrases()) {
        if (a.maxResults && !a.wordplay.cryptic) return "--max-results limits --phrase or --enum";
        if (a.minWordLetters || !a.mustHold.empty())
            return "--min-word and --must need --anagram with --phrase or --enum";
        return {};
    }
    const char* option = a.phraseWords ? "--phrase" : "--enum";
    if (anagrams != 1 || racks != 0)
        return std::string(option) + " needs the letters of one --anagram (and no --rack)";
    if (a.query.gridHasCriterion())
        return std::string(option) + " cannot be combined with the grid";
    if (a.showHooks || a.showLevels || a.define)
        return std::string(option) + ": --hooks, --levels and --define show single words only";
    return {};
}

bool answersAtOnce(const FindArguments& parsed) {
    return parsed.mode == FindMode::Help || parsed.mode == FindMode::Version;
}

}  // namespace

bool FindArguments::hasCriterion() const {
    return query.hasCriterion() || means || wordplay.any();
}

namespace {

// Options that only make sense together; an error line, or "".
std::string checkCombinations(const FindArguments& a) {
    if (a.meaningOrder && !a.means) return "--sort meaning needs --means TEXT";
    if (a.wordplay.cryptic && !a.enumeration && a.patterns.empty())
        return "--cryptic needs the answer's --enum or a pattern of its crossing letters";
    return {};
}

}  // namespace

FindArgumentsResult parseFindArguments(const std::vector<std::string>& args) {
    FindArgumentsResult result;
    FindArguments& parsed = result.arguments;
    readLanguageFirst(args, parsed);
    const options::Parser<FindArguments, OptionSection> parser{findOptions(), applyPattern,
                                                               answersAtOnce};
    options::ParseOutcome outcome = options::parseArguments(parser, args, parsed);
    if (!outcome.ok() || outcome.answered) {
        result.error = std::move(outcome.error);
        return result;
    }
    result.error = addTiles(parsed);
    if (!result.error.empty()) return result;
    if (!parsed.language.english() && !parsed.wordsPath && !parsed.withinPath) {
        LanguageList list = languageList(parsed.language);
        if (!list.error.empty()) {
            result.error = std::move(list.error);
            return result;
        }
        parsed.wordsPath = std::move(list.path);
    }
    buildQuery(parsed);
    for (const auto check :
         {missingLockError, sourceError, checkCombinations, checkGames, languageError}) {
        result.error = check(parsed);
        if (!result.error.empty()) break;
    }
    return result;
}

}  // namespace lettrix::cli
