#include "FindArguments.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "Pattern.h"
#include "Quoted.h"

namespace lettrix::cli {
namespace {

// Applies one option's value; returns an error line, or "" when it fits.
using ValueHandler = std::string (*)(FindArguments&, const std::string& value);
using FlagHandler = void (*)(FindArguments&);

struct ValueOption {
    std::string_view name;
    ValueHandler apply;
};
struct FlagOption {
    std::string_view name;
    FlagHandler apply;
};

std::string setOnce(std::optional<std::string>& target, std::string_view option,
                    const std::string& value) {
    if (target) return "option " + std::string(option) + " given twice";
    target = value;
    return {};
}

std::string applyWords(FindArguments& a, const std::string& v) {
    return setOnce(a.wordsPath, "--words", v);
}
std::string applyWithin(FindArguments& a, const std::string& v) {
    a.options.searchWithinSet = true;
    return setOnce(a.withinPath, "--within", v);
}

std::string applyLength(FindArguments& a, const std::string& v) {
    a.options.lengthText = v;
    return {};
}

std::string applySlot(FindArguments& a, const std::string& v);

std::string_view tileOption(query::TileRule rule) {
    switch (rule) {
        case query::TileRule::Anagram:
            return "--anagram";
        case query::TileRule::Rack:
            return "--rack";
        case query::TileRule::With:
            return "--with";
        case query::TileRule::Only:
            return "--only";
        case query::TileRule::Most:
            return "--most";
        case query::TileRule::Without:
            break;
    }
    return "--without";
}

template <query::TileRule rule>
std::string applyTiles(FindArguments& a, const std::string& v) {
    query::TilesParse parse = query::LetterTiles::parse(rule, v);
    if (!parse.ok()) return std::string(tileOption(rule)) + ": " + parse.error;
    a.tiles.push_back({rule, v});
    return {};
}

// Levels run from 10 to 100; anything larger lets every word through, so
// a huge number is read as this rather than refused.
constexpr int kLevelCeiling = 1000;

std::string applyCommon(FindArguments& a, const std::string& v) {
    if (a.commonLevel) return "option --common given twice";
    const bool digits =
        !v.empty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits)
        return "--common " + query::quoted(v) + ": the level must be a whole number, such as 35";
    int level = kLevelCeiling;
    const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), level);
    a.commonLevel = error == std::errc() ? std::min(level, kLevelCeiling) : kLevelCeiling;
    return {};
}

std::string applySort(FindArguments& a, const std::string& v) {
    const std::optional<query::WordOrder> order = query::parseWordOrder(v);
    if (!order)
        return "--sort " + query::quoted(v) +
               ": unknown order (the orders are list, common, length and alpha)";
    a.order = *order;
    return {};
}

constexpr ValueOption kValueOptions[] = {
    {"--words", applyWords},
    {"--within", applyWithin},
    {"--length", applyLength},
    {"--slot", applySlot},
    {"--anagram", applyTiles<query::TileRule::Anagram>},
    {"--rack", applyTiles<query::TileRule::Rack>},
    {"--with", applyTiles<query::TileRule::With>},
    {"--without", applyTiles<query::TileRule::Without>},
    {"--common", applyCommon},
    {"--sort", applySort},
};

constexpr FlagOption kFlagOptions[] = {
    {"--shorter", [](FindArguments& a) { a.options.includeShorter = true; }},
    {"--longer", [](FindArguments& a) { a.options.includeLonger = true; }},
    {"--end", [](FindArguments& a) { a.options.lockToEnd = true; }},
    {"--count", [](FindArguments& a) { a.countOnly = true; }},
    {"--levels", [](FindArguments& a) { a.showLevels = true; }},
    {"--define", [](FindArguments& a) { a.define = true; }},
    {"--reversals", [](FindArguments& a) { a.mode = FindMode::Reversals; }},
    {"--histogram", [](FindArguments& a) { a.mode = FindMode::Histogram; }},
    {"--help", [](FindArguments& a) { a.mode = FindMode::Help; }},
    {"--version", [](FindArguments& a) { a.mode = FindMode::Version; }},
};

// "N" of --slot N=L: a slot number 1 to 12, or -1.
int slotNumber(std::string_view text) {
    if (text.empty() || text.size() > 2) return -1;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    const int number = std::stoi(std::string(text));
    return number >= 1 && number <= kSlotCount ? number : -1;
}

// The slot's text as the window would hold it: an upper-case letter, or a
// single blank for a blank slot. Empty when `text` is neither.
std::string slotText(std::string_view text) {
    if (text.size() != 1) return {};
    const char c = text.front();
    if (c == ' ' || c == '_') return " ";
    if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 'A'));
    if (c >= 'A' && c <= 'Z') return std::string(1, c);
    return {};
}

std::string slotError(int number, const std::string& what) {
    return "--slot " + std::to_string(number) + ": " + what;
}

std::string applyFlags(SlotEntry& slot, int number, std::string_view flags) {
    for (;;) {
        const std::size_t comma = flags.find(',');
        const std::string_view flag = flags.substr(0, comma);
        if (flag == "pos")
            slot.positionLockFlag = true;
        else if (flag == "rel")
            slot.relativeLockFlag = true;
        else if (flag == "not")
            slot.notFlag = true;
        else
            return slotError(number, "unknown flag '" + std::string(flag) +
                                         "' (the flags are pos, rel and not)");
        if (comma == std::string_view::npos) break;
        flags.remove_prefix(comma + 1);
    }
    // The window's check boxes keep the relative lock apart from the others.
    if (slot.relativeLockFlag && (slot.notFlag || slot.positionLockFlag))
        return slotError(number, "the relative lock (rel) cannot be combined with pos or not");
    return {};
}

std::string applySlot(FindArguments& a, const std::string& v) {
    const std::size_t equals = v.find('=');
    if (equals == std::string::npos)
        return "--slot '" + v + "': expected N=L[:FLAGS], for example 3=e:pos";
    const int number = slotNumber(std::string_view(v).substr(0, equals));
    if (number < 0) return "--slot '" + v + "': the slot number must be 1 to 12";
    if (a.slotGiven[number - 1]) return slotError(number, "slot given twice");

    const std::string_view rest = std::string_view(v).substr(equals + 1);
    const std::size_t colon = rest.find(':');
    SlotEntry slot;
    slot.letterText = slotText(rest.substr(0, colon));
    if (slot.letterText.empty())
        return slotError(number, std::string("'")
                                     .append(rest.substr(0, colon))
                                     .append("' is not a letter a-z (a blank slot is ' ' or _)"));
    if (colon != std::string_view::npos)
        if (std::string error = applyFlags(slot, number, rest.substr(colon + 1)); !error.empty())
            return error;
    a.slots[number - 1] = slot;
    a.slotGiven[number - 1] = true;
    return {};
}

// Splits "--name=value" into its name and `inlineValue`; any other
// argument is its own name.
std::string_view optionName(const std::string& arg, std::optional<std::string>& inlineValue) {
    const std::size_t equals = arg.find('=');
    if (arg.rfind("--", 0) != 0 || equals == std::string::npos) return arg;
    inlineValue = arg.substr(equals + 1);
    return std::string_view(arg).substr(0, equals);
}

std::string applyPattern(FindArguments& a, const std::string& text) {
    query::PatternCompile compile = query::Pattern::compile(text);
    if (!compile.ok()) return std::move(compile.error);
    a.patterns.push_back(text);
    return {};
}

}  // namespace

bool FindArguments::hasCriterion() const {
    return !options.lengthText.empty() ||
           std::any_of(slots.begin(), slots.end(),
                       [](const SlotEntry& slot) { return !slot.letterText.empty(); }) ||
           !patterns.empty() || !tiles.empty() || commonLevel.has_value();
}

bool FindArguments::needsCommonness() const {
    return commonLevel.has_value() || showLevels || order == query::WordOrder::Common;
}

FindArgumentsResult parseFindArguments(const std::vector<std::string>& args) {
    FindArgumentsResult result;
    FindArguments& parsed = result.arguments;
    bool operandsOnly = false;  // after "--", every argument is a pattern
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (operandsOnly || args[i].empty() || args[i].front() != '-') {
            if (std::string error = applyPattern(parsed, args[i]); !error.empty()) {
                result.error = std::move(error);
                return result;
            }
            continue;
        }
        if (args[i] == "--") {
            operandsOnly = true;
            continue;
        }
        std::optional<std::string> inlineValue;
        const std::string_view name = optionName(args[i], inlineValue);
        const auto flag = std::find_if(std::begin(kFlagOptions), std::end(kFlagOptions),
                                       [name](const FlagOption& o) { return o.name == name; });
        if (flag != std::end(kFlagOptions)) {
            if (inlineValue) {
                result.error = "option " + std::string(name) + " takes no value";
                return result;
            }
            flag->apply(parsed);
            // --help and --version answer at once, whatever follows them.
            if (parsed.mode == FindMode::Help || parsed.mode == FindMode::Version) return result;
            continue;
        }
        const auto option = std::find_if(std::begin(kValueOptions), std::end(kValueOptions),
                                         [name](const ValueOption& o) { return o.name == name; });
        if (option == std::end(kValueOptions)) {
            result.error = "unknown option '" + std::string(name) + "'";
            return result;
        }
        if (!inlineValue && i + 1 == args.size()) {
            result.error = "option " + std::string(name) + " needs a value";
            return result;
        }
        const std::string& value = inlineValue ? *inlineValue : args[++i];
        if (std::string error = option->apply(parsed, value); !error.empty()) {
            result.error = std::move(error);
            return result;
        }
    }
    return result;
}

std::string findUsage() {
    return "Usage: lettrix-find [OPTION]... [PATTERN]...\n"
           "  or:  lettrix-find --reversals [--words FILE] [--count]\n"
           "  or:  lettrix-find --histogram [--words FILE]\n"
           "\n"
           "Lists the words of the word list that fit every criterion given: the grid of\n"
           "twelve letter slots of the Lettrix window (a grid search finds exactly the\n"
           "words a GO in the window finds), one-line patterns, letter tiles and\n"
           "commonness. The words come in the order of the list unless --sort says\n"
           "otherwise.\n"
           "\n"
           "Grid options:\n"
           "  --slot N=L[:FLAGS]  slot N (1 to 12, the letter's position) holds the letter L;\n"
           "                      ' ' or _ is a blank slot. FLAGS is a comma list of\n"
           "                      pos (position lock), rel (relative lock), not (NOT);\n"
           "                      rel goes with neither of the others.\n"
           "  --length TEXT       the word length, as typed into the length box\n"
           "  --shorter           include words shorter than the specified length\n"
           "  --longer            include words longer than the specified length\n"
           "  --end               lock positions to the end of the word (slot 12 is the\n"
           "                      last letter); needs a position lock\n"
           "\n"
           "Every grid letter not marked not must occur, as often as the grid holds it.\n"
           "\n"
           "Beyond the grid:\n"
           "  PATTERN             the whole word, letter by letter: ? or . any one\n"
           "                      character, * any run of characters, [abc] one of them,\n"
           "                      [^abc] none of them, @ a vowel, # a consonant\n"
           "  --anagram LETTERS   words of exactly these letters, rearranged; ? is a blank\n"
           "                      tile that stands for any one letter\n"
           "  --rack LETTERS      words that can be spelled from these letters, each used\n"
           "                      at most as often as given; ? is a blank tile\n"
           "  --with LETTERS      words holding every one of these letters (a repeated\n"
           "                      letter at least as often)\n"
           "  --without LETTERS   words holding none of these letters\n"
           "  --common N          only words of commonness level N or less (10 is the most\n"
           "                      common, 80 rare; a word not rated is 100)\n"
           "\n"
           "Output:\n"
           "  --sort ORDER        list (the default: the order of the word list), common\n"
           "                      (most common first), length (shortest first) or alpha\n"
           "  --levels            add a tab and the commonness level after each word\n"
           "  --define            add a tab and the word's meaning from WordNet: the first\n"
           "                      sense of each part of speech, (n.) (v.) (adj.) (adv.)\n"
           "  --count             print the number of words found instead of the words\n"
           "\n"
           "Sources and tools:\n"
           "  --words FILE        the word list (default: wordm.txt beside the program)\n"
           "  --within FILE|-     search within a previous result set, one word a line\n"
           "                      (- reads standard input); the word list is not read\n"
           "  --reversals         list the words whose reversal is also a word\n"
           "  --histogram         the number of words of each length from 2 to 22\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n"
           "\n"
           "Exit status: 0 when some word was found, 1 when none, 2 on an error.\n"
           "\n"
           "Examples:\n"
           "  lettrix-find '?r?s??e'\n"
           "                      a crossword's seven letters: r second, s fourth, e last\n"
           "  lettrix-find --rack 'retains?' --length 8 --sort common --levels\n"
           "                      eight-letter words from a Scrabble rack with a blank,\n"
           "                      the most common first, each with its level\n"
           "  lettrix-find '?\?[^a]?\?' --with a --without slte --common 20\n"
           "                      Wordle after SLATE showed a yellow A: common words\n"
           "                      with an a, but not in the middle, and no s, l, t or e\n"
           "  lettrix-find --slot 1=s:pos --slot 3=e --length 5\n"
           "                      the grid: five letters, s first, an e anywhere\n";
}

}  // namespace lettrix::cli
