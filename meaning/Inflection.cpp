/*
 * Maps base words to their inflected forms and back. The constructor reads WordNet's exception
 * lists into two tables, one keyed by base and one by form. formOf consults the second, then
 * judges by suffix and asks WordNet to confirm; spell consults the first, then turns to the suffix
 * rules. Those rules can yield spellings that are no words, so callers need to check the results
 * against a word list.
 */
#include "meaning/Inflection.h"

#include <algorithm>

namespace lettrix::meaning {
namespace {

using lexicon::PartOfSpeech;

bool isVowel(char c) noexcept {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// The kind of an irregular form of a part, told by its ending: the verb
// lists hold past forms, participles in -ing and forms in -s alike; the
// adjective and adverb lists comparatives and superlatives ("worst").
Form irregularKind(PartOfSpeech part, std::string_view form) {
    // The lists don't say which form an entry is, so the ending decides: "men" is a Plural
    // whatever it ends in, "worst" is a Superlative by its -st, and "worse" is left to be a
    // Comparative.
    switch (part) {
        case PartOfSpeech::Noun:
            return Form::Plural;
        case PartOfSpeech::Verb:
            if (form.ends_with("ing")) return Form::Ing;
            if (form.ends_with("s") && !form.ends_with("ss")) return Form::Plural;
            return Form::Past;
        case PartOfSpeech::Adjective:
        case PartOfSpeech::Adverb:
            break;
    }
    return form.ends_with("st") ? Form::Superlative : Form::Comparative;
}

// The kind of a regular form, told by its suffix.
Form regularKind(std::string_view word) {
    // A suffix alone is only a guess: "red" gives Past and "string" gives Ing. formOf therefore
    // lets the guess stand only when WordNet has another base for the word.
    if (word.ends_with("ing")) return Form::Ing;
    if (word.ends_with("ed")) return Form::Past;
    if (word.ends_with("est")) return Form::Superlative;
    if (word.ends_with("er")) return Form::Comparative;
    if (word.ends_with("s") && !word.ends_with("ss")) return Form::Plural;
    return Form::Base;
}

// A short word that ends consonant, vowel, consonant doubles its last letter
// before a suffix that starts with a vowel ("stop", "stopped"; "big",
// "bigger"); a longer one may or may not ("visited", "referred"), so both
// spellings are candidates.
bool mayDouble(std::string_view word) {
    if (word.size() < 3) return false;
    const char last = word.back(), before = word[word.size() - 2], third = word[word.size() - 3];
    // For "stop" the letters read p, o, t and the test holds; "rain" fails, having a second vowel
    // before its n. Final w, x and y stay single, as in "snowed", "fixed" and "played".
    return !isVowel(last) && last != 'w' && last != 'x' && last != 'y' && isVowel(before) &&
           !isVowel(third);
}

void addSuffixed(std::string_view word, Form form, std::vector<std::string>& out) {
    const std::string w(word);
    // An empty word gets '\0' as its last letter, because back() on an empty view is undefined.
    const char last = word.empty() ? '\0' : word.back();
    const bool consonantY = last == 'y' && word.size() >= 2 && !isVowel(word[word.size() - 2]);
    const auto stem = [&](std::size_t drop) { return w.substr(0, w.size() - drop); };
    const auto withSuffix = [&](std::string_view suffix) {
        // "carry" swaps its y for i, giving "carr" + "i" + "ed"; "bake" gives up its e to the one
        // in "ed", so it becomes "baked" and not "bakeed".
        if (consonantY && suffix.front() != 'i') return stem(1) + "i" + std::string(suffix);
        if (last == 'e' && (suffix.front() == 'e' || suffix.front() == 'i') &&
            !(suffix == "ing" && (w.ends_with("ee") || w.ends_with("ye") || w.ends_with("oe"))))
            return stem(1) + std::string(suffix);
        return w + std::string(suffix);
    };
    switch (form) {
        case Form::Base:
            return;
        case Form::Plural:
            // This adds to the plain spelling below and doesn't replace it: "box" gets "boxes" and
            // "boxs", as "woman" gets "womans" and "women". The return skips the doubling at the
            // end, which is for suffixes that start with a vowel.
            if (w.ends_with("s") || w.ends_with("x") || w.ends_with("z") || w.ends_with("ch") ||
                w.ends_with("sh") || w.ends_with("o"))
                out.push_back(w + "es");
            if (consonantY)
                out.push_back(stem(1) + "ies");
            else
                out.push_back(w + "s");
            if (w.ends_with("man")) out.push_back(stem(3) + "men");
            return;
        case Form::Ing:
            // "lie" gets "lying" here and "liing" from the next line; "bake" gets "baking", and
            // "see" keeps both its e's in "seeing".
            if (w.ends_with("ie")) out.push_back(stem(2) + "ying");
            out.push_back(last == 'e' && !w.ends_with("ee") ? stem(1) + "ing" : w + "ing");
            break;
        case Form::Past:
            out.push_back(withSuffix("ed"));
            break;
        case Form::Comparative:
            out.push_back(withSuffix("er"));
            break;
        case Form::Superlative:
            out.push_back(withSuffix("est"));
            break;
    }
    // The doubled spelling joins the plain one: "stop" has "stoped" already and now gets
    // "stopped". Base and Plural have returned by this point, so the last branch of the suffix
    // choice means Superlative.
    if (mayDouble(word)) {
        const std::string_view suffix = form == Form::Ing           ? "ing"
                                        : form == Form::Past        ? "ed"
                                        : form == Form::Comparative ? "er"
                                                                    : "est";
        out.push_back(w + last + std::string(suffix));
    }
}

}  // namespace

std::vector<std::string> regularSpellings(std::string_view word, Form form) {
    std::vector<std::string> spellings;
    if (form != Form::Base) addSuffixed(word, form, spellings);
    return spellings;
}

std::string_view formPhrase(Form form, PartOfSpeech part) {
    switch (form) {
        case Form::Base:
            break;
        case Form::Plural:
            return part == PartOfSpeech::Verb ? "-s form of" : "plural of";
        case Form::Past:
            return "past of";
        case Form::Ing:
            return "-ing form of";
        case Form::Comparative:
            return "comparative of";
        case Form::Superlative:
            return "superlative of";
    }
    return "";
}

// spell gives nothing for a pair refused here, so a noun gets no past and an adjective no plural.
bool takesForm(Form form, PartOfSpeech part) {
    switch (form) {
        case Form::Base:
            return false;
        case Form::Plural:
            return part == PartOfSpeech::Noun || part == PartOfSpeech::Verb;
        case Form::Past:
        case Form::Ing:
            return part == PartOfSpeech::Verb;
        case Form::Comparative:
        case Form::Superlative:
            return part == PartOfSpeech::Adjective || part == PartOfSpeech::Adverb;
    }
    return false;
}

Inflections::Inflections(const lexicon::WordNet& wordnet) : wordnet_(wordnet) {
    wordnet.forEachException(
        [this](PartOfSpeech part, std::string_view form, std::string_view base) {
            // Without this, a form spelt like its base would make formOf report the base itself as
            // inflected.
            if (form == base) return;
            const Form kind = irregularKind(part, form);
            byBase_[std::string(base)].push_back({part, std::string(form), kind});
            // The first kind met for a form stays, so when two lists share a form the order of the
            // lists decides what formOf says. byBase_ keeps both entries.
            byForm_.try_emplace(std::string(form), kind);
        });
}

Form Inflections::formOf(std::string_view word) const {
    if (const auto found = byForm_.find(std::string(word)); found != byForm_.end())
        return found->second;
    const Form kind = regularKind(word);
    if (kind == Form::Base) return kind;
    const auto bases = wordnet_.baseForms(word);
    // Each base is taken by value so that its underscores can become blanks; otherwise a phrase
    // would differ from its own base and count as inflected.
    const bool otherBase = std::any_of(bases.begin(), bases.end(), [&](std::string base) {
        std::replace(base.begin(), base.end(), '_', ' ');
        return base != word;
    });
    return otherBase ? kind : Form::Base;
}

std::vector<std::string> Inflections::spell(std::string_view base, Form form,
                                            PartOfSpeech part) const {
    std::vector<std::string> spellings;
    if (form == Form::Base || !takesForm(form, part) || base.empty()) return spellings;
    // "hot dog" splits into "hot ", blank included, and "dog", so the result is "hot dogs".
    // Without a blank the head is empty and the whole base is inflected.
    const std::size_t blank = base.rfind(' ');
    const std::string head =
        blank == std::string_view::npos ? std::string() : std::string(base.substr(0, blank + 1));
    const std::string_view last = base.substr(head.size());
    std::string key(last);
    std::replace(key.begin(), key.end(), ' ', '_');
    if (const auto found = byBase_.find(key); found != byBase_.end())
        for (const Irregular& irregular : found->second)
            if (irregular.part == part && irregular.kind == form)
                spellings.push_back(head + irregular.form);
    // A verb WordNet lists irregular pasts of may have a regular one too, in
    // another sense ("lie": lay, and lied), unless that spelling is a verb of
    // its own ("see": saw, never seed).
    const bool regularToo = !spellings.empty() && part == PartOfSpeech::Verb &&
                            (form == Form::Past || form == Form::Ing);
    // Irregular spellings stand alone here: the noun "man" gets "men" without "mans".
    if (!spellings.empty() && !regularToo) return spellings;
    std::vector<std::string> regular;
    addSuffixed(last, form, regular);
    // WordNet is asked only when irregular spellings were found; a regular word keeps all its
    // candidates. The question is about the last word alone, before the head is put back.
    for (std::string& spelling : regular)
        if (!regularToo || !wordnet_.lists(part, spelling)) spellings.push_back(head + spelling);
    return spellings;
}

}  // namespace lettrix::meaning
