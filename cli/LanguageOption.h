#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/Language.h"

namespace lettrix::cli {

struct FindArguments;

// --lang CODE: the language of the search's words. Read before any other
// argument, since the letters of a pattern, a slot or tiles are folded as
// the language writes them when they are read.
std::string applyLanguage(FindArguments& arguments, const std::string& code);
void readLanguageFirst(const std::vector<std::string>& args, FindArguments& arguments);

// An option that does not yet read another language's letters, as an
// error line ("" when there is none, or the language is English).
std::string languageError(const FindArguments& arguments);

// The list a language reads when --words names none: the Debian list, or
// an error line naming the package that installs it ("" and the path).
struct LanguageList {
    std::string path;
    std::string error;
};
LanguageList languageList(const text::Language& language);

}  // namespace lettrix::cli
