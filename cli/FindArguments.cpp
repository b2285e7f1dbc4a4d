#include "cli/FindArguments.h"

#include <algorithm>
#include <string_view>

#include "cli/FindOptions.h"
#include "cli/LanguageOption.h"
#include "cli/OptionRules.h"
#include "cli/WordplayOptions.h"

namespace lettrix::cli {
namespace {

// Splits "--name=value" into its name and `inlineValue`; any other
// argument is its own name.
std::string_view optionName(const std::string& arg, std::optional<std::string>& inlineValue) {
    const std::size_t equals = arg.find('=');
    if (arg.rfind("--", 0) != 0 || equals == std::string::npos) return arg;
    inlineValue = arg.substr(equals + 1);
    return std::string_view(arg).substr(0, equals);
}

// Applies the option at args[i], moving i past its value; `given` holds
// the names of the options already given. An error line, or "".
std::string applyOption(FindArguments& parsed, const std::vector<std::string>& args, std::size_t& i,
                        std::vector<std::string_view>& given) {
    std::optional<std::string> inlineValue;
    const std::string_view name = optionName(args[i], inlineValue);
    const FindOption* option = findOption(name);
    if (!option) return "unknown option '" + std::string(name) + "'";
    const bool again = std::find(given.begin(), given.end(), option->name) != given.end();
    if (!again) given.push_back(option->name);
    if (!option->takesValue()) {
        if (inlineValue) return "option " + std::string(name) + " takes no value";
        return option->apply(parsed, {});
    }
    if (!inlineValue && i + 1 == args.size())
        return "option " + std::string(name) + " needs a value";
    if (!option->repeats && again) return "option " + std::string(option->name) + " given twice";
    return option->apply(parsed, inlineValue ? *inlineValue : args[++i]);
}

// Both sources cannot be the one standard input.
std::string sourceError(const FindArguments& parsed) {
    if (parsed.wordsPath == "-" && parsed.withinPath == "-")
        return "--words - and --within - cannot both read standard input";
    return {};
}

// The query as the arguments ask for it, built once they are all read: the
// grid with a GO run's corrections, the enumeration, where the words come
// from. An enumeration of several words without an --anagram asks for
// phrases, and only WordNet's phrases have several words.
void buildQuery(FindArguments& a) {
    a.query.setGrid(a.slots, a.options);
    if (a.enumeration && a.enumeration->wordCount() > 1 && !a.phrases() && !a.withinPath &&
        a.mode != FindMode::Reversals && a.mode != FindMode::Cryptic)
        a.wordnetPhrases = true;
    if (a.enumeration) a.query.setEnumeration(*a.enumeration);
    query::WordSourceRequest source;
    source.listPath = a.wordsPath.value_or("");
    source.withinPath = a.withinPath;
    source.language = a.language;
    source.wordnetPhrases = a.wordnetPhrases;
    source.wordnetNames = a.wordnetNames;
    source.phraseAnagrams = a.phrases();
    source.phraseWords = a.phraseWords.value_or(0);
    source.minWordLetters = a.minWordLetters;
    source.mustHold = a.mustHold;
    // A count counts every phrase, unless a limit is asked for.
    if (a.maxResults || !a.countOnly) source.maxPhrases = a.maxResults.value_or(a.kMaxResults);
    a.query.setSource(std::move(source));
}

std::size_t tileCount(const FindArguments& a, query::TileRule rule) {
    return static_cast<std::size_t>(std::count_if(
        a.tiles.begin(), a.tiles.end(), [rule](const TileArgument& t) { return t.rule == rule; }));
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

bool FindArguments::hasAnagram() const noexcept {
    return std::any_of(tiles.begin(), tiles.end(),
                       [](const TileArgument& t) { return t.rule == query::TileRule::Anagram; });
}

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

FindArgumentsResult parseFindArguments(const std::vector<std::string>& typed) {
    FindArgumentsResult result;
    const FoldedArguments folded = foldFodderOptions(typed);
    if (!folded.error.empty()) return {{}, folded.error};
    const std::vector<std::string>& args = folded.args;
    FindArguments& parsed = result.arguments;
    bool operandsOnly = false;  // after "--", every argument is a pattern
    std::vector<std::string_view> given;
    readLanguageFirst(args, parsed);
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string error;
        if (operandsOnly || args[i].empty() || args[i].front() != '-')
            error = applyPattern(parsed, args[i]);
        else if (args[i] == "--")
            operandsOnly = true;
        else
            error = applyOption(parsed, args, i, given);
        if (!error.empty()) {
            result.error = std::move(error);
            return result;
        }
        // --help and --version answer at once, whatever follows them.
        if (answersAtOnce(parsed)) return result;
    }
    result.error = pairRuleError(given);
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
