#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/MythesThesaurus.h"
#include "meaning/MeaningSearch.h"
#include "text/Language.h"

namespace lettrix::meaning {

// The search by meaning in a language whose thesaurus is a mythes file:
// each content word of the text (the language's small words left out), and
// the whole text as one entry ("pomme de terre"), reaches the terms of its
// entry (synonyms; in German also the broader terms it marks) and the
// entries that list it. The head word of a definition comes first in these
// languages ("oiseau de nuit": a bird), so the first content word weighs
// most. A word scores the best of its paths from each part of the text, and
// the parts add up, as in the WordNet search. The words are filed by their
// lower-case spelling and by their letters (Fold.h), so that a search on
// letters finds them too; the text's own words are not among them.
// What the thesaurus says of `word` (or of its lower-case form), for a
// tooltip: a line of its synonyms and, where it marks them, one of its
// broader terms, each cut after a dozen terms; none without an entry.
std::vector<std::string> thesaurusLines(const lexicon::MythesThesaurus& thesaurus,
                                        std::string_view word);

RelatedWords thesaurusRelated(const lexicon::MythesThesaurus& thesaurus,
                              const text::Language& language, std::string_view text);

// The same with the language's installed thesaurus, read at run time.
// Nothing, with `error` saying which file is missing and which package
// installs it, without it.
std::optional<RelatedWords> relatedInLanguage(const text::Language& language, std::string_view text,
                                              std::string& error);

}  // namespace lettrix::meaning
