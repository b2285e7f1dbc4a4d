/*
 * Proposes base forms by exchanging suffixes: detachedForms goes through the rules that rulesOf
 * picks for the part of speech and collects a form for each suffix that fits, without checking
 * that it is a word.
 */
#include "lexicon/Morphology.h"

#include <span>

namespace lettrix::lexicon {
namespace {

struct Rule {
    std::string_view suffix;
    std::string_view ending;
};

constexpr Rule kNounRules[] = {{"s", ""},      {"ses", "s"},   {"xes", "x"},   {"zes", "z"},
                               {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
constexpr Rule kVerbRules[] = {{"s", ""},   {"ies", "y"}, {"es", "e"},  {"es", ""},
                               {"ed", "e"}, {"ed", ""},   {"ing", "e"}, {"ing", ""}};
constexpr Rule kAdjectiveRules[] = {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};

std::span<const Rule> rulesOf(PartOfSpeech part) {
    switch (part) {
        case PartOfSpeech::Noun:
            return kNounRules;
        case PartOfSpeech::Verb:
            return kVerbRules;
        case PartOfSpeech::Adjective:
            return kAdjectiveRules;
        case PartOfSpeech::Adverb:
            break;
    }
    return {};
}

}  // namespace

std::vector<std::string> detachedForms(PartOfSpeech part, std::string_view word) {
    std::vector<std::string> forms;
    if (word.size() <= 2) return forms;
    if (part == PartOfSpeech::Noun && word.ends_with("ss")) return forms;
    // Every matching rule adds its form, and forms can repeat: the verb "tries" gives "trie",
    // "try", "trie" and "tri".
    for (const Rule& rule : rulesOf(part)) {
        // A word that is nothing but the suffix is skipped, or the verb "ing" would yield "e" and
        // an empty form.
        if (!word.ends_with(rule.suffix) || word.size() == rule.suffix.size()) continue;
        std::string form(word.substr(0, word.size() - rule.suffix.size()));
        form += rule.ending;
        forms.push_back(std::move(form));
    }
    return forms;
}

}  // namespace lettrix::lexicon
