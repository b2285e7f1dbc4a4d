#pragma once

#include <set>
#include <string>

#include "meaning/Inflection.h"
#include "meaning/MeaningSearch.h"

namespace lettrix::meaning {

// A definition agrees with its answer in number, tense and degree: the
// answers to "Large cats" are plural. Adds to `related` each word's spellings
// in `form` (in the parts the word was reached in), at the word's own score
// and with its reason after the form's ("plural of lion, a kind of big
// cat"). The base words of the parts that take the form stay, weakened;
// those reached in another part too keep their score, as do all of them
// with `keepBases`. The text's own words (`own`) are never added.
void agreeWithForm(RelatedWords& related, Form form, bool keepBases, const Inflections& inflections,
                   const std::set<std::string>& own);

}  // namespace lettrix::meaning
