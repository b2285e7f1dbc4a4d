#include "FindArguments.h"

#include <algorithm>
#include <string_view>

#include "FindOptions.h"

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

// Applies the option at args[i], moving i past its value. An error line, or "".
std::string applyOption(FindArguments& parsed, const std::vector<std::string>& args,
                        std::size_t& i) {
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
    return option->apply(parsed, inlineValue ? *inlineValue : args[++i]);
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

bool FindArguments::hasCriterion() const {
    return !options.lengthText.empty() ||
           std::any_of(slots.begin(), slots.end(),
                       [](const SlotEntry& slot) { return !slot.letterText.empty(); }) ||
           !query.filter().empty() || query.commonLimit().has_value();
}

FindArgumentsResult parseFindArguments(const std::vector<std::string>& args) {
    FindArgumentsResult result;
    FindArguments& parsed = result.arguments;
    bool operandsOnly = false;  // after "--", every argument is a pattern
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string error;
        if (operandsOnly || args[i].empty() || args[i].front() != '-')
            error = applyPattern(parsed, args[i]);
        else if (args[i] == "--")
            operandsOnly = true;
        else
            error = applyOption(parsed, args, i);
        if (!error.empty()) {
            result.error = std::move(error);
            return result;
        }
        // --help and --version answer at once, whatever follows them.
        if (answersAtOnce(parsed)) return result;
    }
    parsed.query.setGrid(parsed.slots, parsed.options);
    result.error = checkGames(parsed);
    return result;
}

}  // namespace lettrix::cli
