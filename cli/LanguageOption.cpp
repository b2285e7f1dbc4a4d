/*
 * Handles --lang: reads the language code, refuses options that work on English alone, and finds
 * the word list to read. readLanguageFirst runs over the raw arguments before the others are read,
 * and languageError needs the arguments already filled in.
 */
#include "cli/LanguageOption.h"

#include <filesystem>
#include <system_error>

#include "cli/FindArguments.h"
#include "query/Quoted.h"
#include "text/Fold.h"

namespace lettrix::cli {

std::string applyLanguage(FindArguments& arguments, const std::string& code) {
    // A code that is refused leaves the language in `arguments` as it was.
    std::optional<text::Language> language = text::languageNamed(code);
    if (!language)
        return "--lang " + query::quoted(code) +
               ": a language code is two to eight small letters, such as fr, de, es or it";
    arguments.language = std::move(*language);
    return {};
}

void readLanguageFirst(const std::vector<std::string>& args, FindArguments& arguments) {
    // Stops at --, after which arguments are operands. When --lang is repeated the last good code
    // stands, as each call overwrites the one before.
    for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
        // A --lang at the very end has no value and is passed over; an error line from
        // applyLanguage is dropped in this pass.
        if (args[i] == "--lang" && i + 1 < args.size()) applyLanguage(arguments, args[i + 1]);
        // The prefix is seven characters long, so --lang=de yields de.
        if (args[i].rfind("--lang=", 0) == 0) applyLanguage(arguments, args[i].substr(7));
    }
}

std::string languageError(const FindArguments& a) {
    // The checks below run in order and the first that applies is the one reported.
    if (a.language.english()) return {};
    const std::string lang = "--lang " + a.language.code;
    if (a.query.source().wordnetPhrases || a.wordnetNames || a.define)
        return lang + ": --phrases, --names and --define read WordNet, which is English";
    if (a.showLevels || a.needsCommonness())
        return lang +
               ": there is no commonness data for this language (--common, --levels and "
               "--sort common rate English words)";
    if (a.wordplay.any() || a.wordplay.cryptic)
        return lang +
               ": the wordplay helpers and --cryptic read English words (the list's, "
               "WordNet's, the English pronunciations)";
    if (a.phrases())
        return lang +
               ": --phrase and --enum with --anagram make phrases of a list held by the "
               "letters of English";
    return {};
}

LanguageList languageList(const text::Language& language) {
    text::DefaultList list = text::defaultListOf(language);
    // Either the path or the error is filled, never both.
    if (list.problem.empty()) return {std::move(list.path), {}};
    return {{},
            "--lang " + language.code + ": " + list.problem +
                (language.wordList.empty() ? "; name one with --words FILE"
                                           : ", or name a list with --words FILE")};
}

}  // namespace lettrix::cli
