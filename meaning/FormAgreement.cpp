#include "meaning/FormAgreement.h"

#include <array>

namespace lettrix::meaning {
namespace {

// A base word answers an inflected definition only when the definition was
// read wrong, so it falls well behind the forms.
constexpr double kBaseOfAForm = 0.4;

// One reached in another part too may be an answer as it is, but it yields
// to the forms of the definition's own part reached as strongly.
constexpr double kBaseInAnotherPart = 0.9;

constexpr std::array kParts = {lexicon::PartOfSpeech::Noun, lexicon::PartOfSpeech::Verb,
                               lexicon::PartOfSpeech::Adjective, lexicon::PartOfSpeech::Adverb};

}  // namespace

void agreeWithForm(RelatedWords& related, Form form, bool keepBases, const Inflections& inflections,
                   const std::set<std::string>& own) {
    if (form == Form::Base) return;
    RelatedWords forms;
    for (const auto& [word, relatedness] : related)
        for (const lexicon::PartOfSpeech part : kParts) {
            if (!(relatedness.parts & partBit(part)) || !takesForm(form, part)) continue;
            for (const std::string& spelling : inflections.spell(word, form, part)) {
                if (own.contains(spelling)) continue;
                Relatedness& added = forms[spelling];
                added.parts |= partBit(part);
                if (added.score >= relatedness.score) continue;
                added.score = relatedness.score;
                added.reason =
                    std::string(formPhrase(form, part)) + " " + word + ", " + relatedness.reason;
            }
        }
    // A word of a part that takes the form is weakened; one reached in
    // another part too may be an answer as it is ("frightened" is an
    // adjective, so "afraid" stays), a little behind the forms.
    unsigned formParts = 0;
    for (const lexicon::PartOfSpeech part : kParts)
        if (takesForm(form, part)) formParts |= partBit(part);
    for (auto& [word, relatedness] : related) {
        if (keepBases || (relatedness.parts & formParts) == 0) continue;
        relatedness.score *=
            (relatedness.parts & ~formParts) == 0 ? kBaseOfAForm : kBaseInAnotherPart;
    }
    for (auto& [spelling, added] : forms) {
        auto [at, isNew] = related.try_emplace(spelling, added);
        if (!isNew && at->second.score < added.score) at->second = std::move(added);
    }
}

}  // namespace lettrix::meaning
