/*
 * Rewrites the arguments so that the --minus and --plus texts are merged into the --anagram
 * letters. foldFodderOptions collects the texts in one pass, using valueAt for both ways of
 * writing a value, and adjusts the letters only after the pass, so the options may stand before or
 * after --anagram.
 */
#include "cli/WordplayOptions.h"

#include <optional>

#include "wordplay/Fodder.h"

namespace lettrix::cli {
namespace {

// The value of the option at args[i] (inline after = or the next argument),
// moving i past it; nothing when it has none.
std::optional<std::string> valueAt(const std::vector<std::string>& args, std::size_t& i,
                                   std::string_view name) {
    const std::string& arg = args[i];
    // "--minus=" gives an empty value, which is not the same as nothing. Only the separate form
    // moves i, as it uses up a second argument.
    if (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 &&
        arg[name.size()] == '=')
        return arg.substr(name.size() + 1);
    if (arg != name || i + 1 == args.size()) return std::nullopt;
    return args[++i];
}

}  // namespace

std::string applyFolded(FindArguments&, const std::string&) {
    return {};
}

FoldedArguments foldFodderOptions(const std::vector<std::string>& args) {
    FoldedArguments folded;
    std::string minus;
    std::string plus;
    std::optional<std::size_t> anagramValue;  // where in folded.args
    bool fodderGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // From "--" on, arguments are copied unread, so a later "--minus" there is plain text.
        if (args[i] == "--") {
            folded.args.insert(folded.args.end(), args.begin() + static_cast<std::ptrdiff_t>(i),
                               args.end());
            break;
        }
        if (std::optional<std::string> v = valueAt(args, i, "--minus")) {
            minus += *v;
            fodderGiven = true;
        } else if (std::optional<std::string> w = valueAt(args, i, "--plus")) {
            plus += *w;
            fodderGiven = true;
        } else if (std::optional<std::string> letters = valueAt(args, i, "--anagram")) {
            // Taken before the two pushes: with two arguments already folded, the option lands at
            // index 2 and its letters at 3.
            anagramValue = folded.args.size() + 1;
            folded.args.push_back("--anagram");
            folded.args.push_back(std::move(*letters));
        } else {
            folded.args.push_back(args[i]);
        }
    }
    // The arguments go back as typed, so an "--anagram=crane" keeps its inline form.
    if (!fodderGiven) return {args, {}};
    if (!anagramValue) return {args, {}};  // the option table says what is missing
    const wordplay::FodderAdjust adjust =
        wordplay::adjustFodder(folded.args[*anagramValue], minus, plus);
    if (!adjust.ok()) return {{}, adjust.error};
    folded.args[*anagramValue] = adjust.letters;
    return folded;
}

}  // namespace lettrix::cli
