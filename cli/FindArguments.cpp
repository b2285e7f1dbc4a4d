#include "FindArguments.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "FindOptions.h"
#include "OptionRules.h"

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
// the options of one value already given. An error line, or "".
std::string applyOption(FindArguments& parsed, const std::vector<std::string>& args, std::size_t& i,
                        std::set<std::string_view>& given) {
    std::optional<std::string> inlineValue;
    const std::string_view name = optionName(args[i], inlineValue);
    const FindOption* option = findOption(name);
    if (!option) return "unknown option '" + std::string(name) + "'";
    if (!option->takesValue()) {
        if (inlineValue) return "option " + std::string(name) + " takes no value";
        return option->apply(parsed, {});
    }
    if (!inlineValue && i + 1 == args.size())
        return "option " + std::string(name) + " needs a value";
    if (!option->repeats && !given.insert(option->name).second)
        return "option " + std::string(option->name) + " given twice";
    return option->apply(parsed, inlineValue ? *inlineValue : args[++i]);
}

// Both sources cannot be the one standard input.
std::string sourceError(const FindArguments& parsed) {
    if (parsed.wordsPath == "-" && parsed.withinPath == "-")
        return "--words - and --within - cannot both read standard input";
    return {};
}

std::size_t tileCount(const FindArguments& a, query::TileRule rule) {
    return static_cast<std::size_t>(std::count_if(
        a.tiles.begin(), a.tiles.end(), [rule](const TileArgument& t) { return t.rule == rule; }));
}

// The word-game options that only make sense together; an error line or "".
std::string checkGames(const FindArguments& a) {
    const std::size_t anagrams = tileCount(a, query::TileRule::Anagram);
    const std::size_t racks = tileCount(a, query::TileRule::Rack);
    if (a.showBlanks && anagrams + racks == 0) return "--blanks needs --rack or --anagram";
    if (a.phraseWords && a.enumeration) return "--phrase and --enum cannot be combined";
    if (!a.phrases()) {
        if (a.maxResults) return "--max-results limits --phrase or --enum";
        if (a.minWordLetters || !a.mustHold.empty())
            return "--min-word and --must need --phrase or --enum";
        return {};
    }
    const char* option = a.phraseWords ? "--phrase" : "--enum";
    if (anagrams != 1 || racks != 0)
        return std::string(option) + " needs the letters of one --anagram (and no --rack)";
    const bool grid = !a.options.lengthText.empty() ||
                      std::any_of(a.slots.begin(), a.slots.end(),
                                  [](const SlotEntry& slot) { return !slot.letterText.empty(); });
    if (grid) return std::string(option) + " cannot be combined with the grid";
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
    return withinPath.has_value() || !options.lengthText.empty() ||
           std::any_of(slots.begin(), slots.end(),
                       [](const SlotEntry& slot) { return !slot.letterText.empty(); }) ||
           !query.filter().empty() || query.commonLimit().has_value() || means || enumeration;
}

namespace {

// Options that only make sense together; an error line, or "".
std::string checkCombinations(const FindArguments& a) {
    if (a.meaningOrder && !a.means) return "--sort meaning needs --means TEXT";
    if (a.showRelation && !a.means) return "--relation needs --means TEXT";
    if (a.wordnetPhrases && a.withinPath)
        return "--phrases does not search a --within set: the phrases are WordNet's";
    if (a.wordnetPhrases && a.mode == FindMode::Reversals)
        return "--reversals does not take --phrases";
    return {};
}

}  // namespace

FindArgumentsResult parseFindArguments(const std::vector<std::string>& args) {
    FindArgumentsResult result;
    FindArguments& parsed = result.arguments;
    bool operandsOnly = false;  // after "--", every argument is a pattern
    std::set<std::string_view> given;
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
    parsed.query.setGrid(parsed.slots, parsed.options);
    for (const auto check : {missingPartnerError, sourceError, checkCombinations, checkGames}) {
        result.error = check(parsed);
        if (!result.error.empty()) break;
    }
    return result;
}

}  // namespace lettrix::cli
