/*
 * Gives the option tests a small command line to parse and to print. Rows of the table tie a name,
 * help text and pairing rules to an apply function, which writes one argument into a Toy and
 * returns an error text, empty when the argument was taken. The parser tests pass the table with
 * applyOperand and answersAtOnce, while the help tests need the table alone.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "options/Option.h"

namespace lettrix::options::toy {

// A made-up command line: a value, a repeated value, flags with a short
// name, a pair that needs, a pair that excludes, an operand and --help.
struct Toy {
    std::string size;
    std::vector<std::string> tags;
    bool verbose = false;
    bool quiet = false;
    bool deep = false;
    bool help = false;
    std::vector<std::string> operands;
};

enum class Part { Main, Extra };

inline std::string applySize(Toy& t, const std::string& v) {
    // The refusal comes before the store, so a refused value leaves size as it was. Other text is
    // kept unread, "a=b" too.
    if (v == "x") return "--size \"x\": not a number";
    t.size = v;
    return {};
}
inline std::string applyTag(Toy& t, const std::string& v) {
    t.tags.push_back(v);
    return {};
}
inline std::string applyVerbose(Toy& t, const std::string&) {
    t.verbose = true;
    return {};
}
inline std::string applyQuiet(Toy& t, const std::string&) {
    t.quiet = true;
    return {};
}
inline std::string applyDeep(Toy& t, const std::string&) {
    t.deep = true;
    return {};
}
inline std::string applyHelp(Toy& t, const std::string&) {
    t.help = true;
    return {};
}
inline std::string applyOperand(Toy& t, const std::string& v) {
    if (v == "!") return "operand \"!\": not a word";
    t.operands.push_back(v);
    return {};
}
// Looks at the Toy, not at the argument, so applyHelp must have run before this can be true.
inline bool answersAtOnce(const Toy& t) {
    return t.help;
}

using ToyOption = Option<Toy, Part>;

// The expected help text follows the row order within each Part, so moving a row changes it.
inline constexpr ToyOption kToyTable[] = {
    {"", "WORD", Part::Main, "a word to look at", applyOperand},
    {"--size", "N", Part::Main, "the size", applySize},
    {"--tag", "T", Part::Main, "a tag; give it again for more", applyTag, "", "", true},
    {"--verbose", "", Part::Main, "say more", applyVerbose, "", "", false, "-v"},
    {"--quiet", "", Part::Extra, "say less", applyQuiet, "", "--verbose --deep"},
    {"--deep", "", Part::Extra, "look deeper\ninto every word", applyDeep, "--size --tag"},
    {"--help", "", Part::Extra, "show this help", applyHelp, "", "", false, "-h"},
};

inline std::span<const ToyOption> toyTable() {
    return kToyTable;
}

}  // namespace lettrix::options::toy
