#pragma once

#include "text/Language.h"
#include "text/Utf8.h"
#include "wordlist/WordList.h"

namespace lettrix {

// How the words of a list are read: UTF-8 when every word of it is valid
// UTF-8 (a list of plain ASCII is too), Latin-1 otherwise.
text::Encoding listEncodingOf(const WordList& words);

// The letters of every word of `words`, at the same positions: the list read
// as UTF-8 when every word of it is UTF-8, as Latin-1 otherwise (the rule of
// text::Encoding). A word whose letters would be empty (marks alone) keeps
// one box that matches no letter, so that no position is lost.
WordList lettersOf(const WordList& words, const text::Language& language);

}  // namespace lettrix
