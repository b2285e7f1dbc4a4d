#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lexicon/WordNet.h"

namespace lettrix::meaning {

// The forms a crossword definition shares with its answer: "Large cats" is
// LIONS, "Strolled" WALKED, "Quicker" FASTER. Plural stands for a noun's
// plural and a verb's form with -s alike, which are spelt by the same rules.
enum class Form { Base, Plural, Past, Ing, Comparative, Superlative };

// What "lions" is to "lion", as a relation says it: "plural of".
std::string_view formPhrase(Form form, lexicon::PartOfSpeech part);

// The parts of speech whose words take a form.
bool takesForm(Form form, lexicon::PartOfSpeech part);

// The regular spellings of `word` (one word, lower case) in `form`, by the
// suffix rules alone: candidates, as Inflections::spell gives them.
std::vector<std::string> regularSpellings(std::string_view word, Form form);

// WordNet's irregular forms (its exception lists) both ways, and the
// regular suffix rules: which form a word of a definition is, and how a base
// word is spelt in a form. The spellings are candidates: a word list keeps
// those that are words.
class Inflections {
  public:
    explicit Inflections(const lexicon::WordNet& wordnet);

    // The form of a word as a definition uses it: Base when WordNet knows no
    // other base form of it.
    Form formOf(std::string_view word) const;

    // The spellings of `base` (lower case, blanks between words; the last
    // word is inflected) in `form`, as a word of `part`; the irregular ones
    // alone when WordNet lists some, but for a verb's past and -ing form,
    // whose regular spellings are kept too where they are no verb of their
    // own.
    std::vector<std::string> spell(std::string_view base, Form form,
                                   lexicon::PartOfSpeech part) const;

  private:
    struct Irregular {
        lexicon::PartOfSpeech part;
        std::string form;  // the inflected spelling
        Form kind;
    };
    const lexicon::WordNet& wordnet_;
    std::unordered_map<std::string, std::vector<Irregular>> byBase_;
    std::unordered_map<std::string, Form> byForm_;
};

}  // namespace lettrix::meaning
