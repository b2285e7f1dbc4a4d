/*
 * Scores the words that a mythes thesaurus relates to a text. The text is cut into content words,
 * and these, together with the whole text when there are several, become weighted parts. One pass
 * over the thesaurus collects the entries that list each part; then each part's own entry and
 * those listings feed a score keeper, which holds the best path per word within a part and sums
 * over the parts. Each part must be closed before the next begins, and the totals are taken once,
 * at the end.
 */
#include "meaning/ThesaurusSearch.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "meaning/MeaningOrder.h"
#include "text/Fold.h"
#include "text/Letter.h"

namespace lettrix::meaning {
namespace {

// The small words of each language's definitions, which reach nothing.
constexpr std::array<std::string_view, 24> kFrench = {
    "a", "au", "aux", "avec", "d",  "dans", "de",   "des", "du",  "en",  "est", "et",
    "l", "la", "le",  "les",  "ou", "par",  "pour", "qui", "que", "sur", "un",  "une"};
constexpr std::array<std::string_view, 22> kGerman = {
    "am",    "an",    "das",   "dem", "den", "der", "des", "die",  "ein", "eine", "einem",
    "einen", "einer", "eines", "für", "im",  "in",  "mit", "oder", "und", "von",  "zu"};
constexpr std::array<std::string_view, 20> kSpanish = {
    "a",   "al", "con",  "de",  "del", "el", "en", "la",  "las", "lo",
    "los", "o",  "para", "por", "que", "se", "un", "una", "uno", "y"};
constexpr std::array<std::string_view, 21> kItalian = {
    "a",  "al", "con", "da", "del", "della", "di",  "e",  "gli", "i",  "il",
    "in", "la", "le",  "lo", "o",   "per",   "che", "un", "una", "uno"};

// Expects `word` in lower case, since the lists are compared byte for byte. In a language without
// a list no word is small.
bool isSmallWord(std::string_view word, const text::Language& language) {
    const auto among = [word](const auto& words) {
        return std::find(words.begin(), words.end(), word) != words.end();
    };
    if (language.code == "fr") return among(kFrench);
    if (language.code == "de") return among(kGerman);
    if (language.code == "es") return among(kSpanish);
    if (language.code == "it") return among(kItalian);
    return false;
}

// Lower case, for A..Z and the capitals of Latin-1 written in UTF-8 (É is
// C3 89, é C3 A9), as the thesauri file their entries.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const auto byte = static_cast<unsigned char>(lower[i]);
        lower[i] = text::lowerCased(lower[i]);
        // Tests the byte as it was before the line above touched it. 80 to 9E are the capitals À
        // to Þ, 32 below their small letters; 97 is the sign ×, which has no lower case, and 9F is
        // already the small ß. The length never changes.
        if (byte == 0xC3 && i + 1 < lower.size()) {
            const auto next = static_cast<unsigned char>(lower[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                lower[i + 1] = static_cast<char>(next + 32);
        }
    }
    return lower;
}

// The apostrophe separates, so "l'oiseau" gives "l", dropped as a small word, and "oiseau". The
// hyphen does not, so "arc-en-ciel" stays one word.
bool isSeparator(char c) {
    return c == ' ' || c == ',' || c == ';' || c == '.' || c == '\'' || c == '"' || c == '(' ||
           c == ')' || c == '!' || c == '?' || c == ':';
}

// The words of the text as typed, but for the small ones.
std::vector<std::string> contentWords(std::string_view text, const text::Language& language) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && isSeparator(text[at]))
            ++at;
        std::size_t end = at;
        while (end < text.size() && !isSeparator(text[end]))
            ++end;
        std::string word(text.substr(at, end - at));
        // The word is empty when the text ends in separators. Case is folded just for the test;
        // the word is kept as typed because a German noun is looked up with its capital.
        if (!word.empty() && !isSmallWord(lowerCase(word), language))
            words.push_back(std::move(word));
        at = end;
    }
    return words;
}

// The own words of the text, in lower case.
std::vector<std::string> lowerCased(const std::vector<std::string>& words) {
    // Keeps the order and number of `words`, since thesaurusRelated() pairs the two lists by
    // index.
    std::vector<std::string> lower;
    for (const std::string& word : words)
        lower.push_back(lowerCase(word));
    return lower;
}

// Gathers scores in two steps: reach() any number of times for one part, then endPart(), and after
// the last part take(). A word reached at 1.0 from one part and at 0.4 from another totals 1.4 and
// shows the reason of the 1.0 path. The language and the own words are held by reference and must
// outlive the object.
class Scores {
  public:
    Scores(const text::Language& language, const std::vector<std::string>& own)
        : language_(language), own_(own) {}

    // One part of the text reaching `word`: the part's best path counts.
    void reach(const std::string& word, double score, const std::string& reason) {
        const std::string key = lowerCase(word);
        // `own_` is in lower case, so the key must be too; the text's own words are left out
        // however the thesaurus writes them.
        if (std::find(own_.begin(), own_.end(), key) != own_.end()) return;
        Relatedness& best = part_[key];
        if (score > best.score) best = {score, reason};
    }
    // The part is done: its paths add to the totals.
    void endPart() {
        for (const auto& [word, path] : part_) {
            for (const std::string& key : keysOf(word)) {
                Relatedness& total = total_[key];
                // The reason follows the strongest single path and not the running total, which is
                // why bestOf_ is kept apart from total_. On a tie the earlier part's reason stays.
                if (path.score > bestOf_[key]) {
                    total.reason = path.reason;
                    bestOf_[key] = path.score;
                }
                total.score += path.score;
            }
        }
        // Without this the finished part's paths would be added again with the next part.
        part_.clear();
    }
    // Moves the totals out, so it must be the last call.
    RelatedWords take() { return std::move(total_); }

  private:
    std::vector<std::string> keysOf(const std::string& word) const {
        std::vector<std::string> keys = {relatedKey(word)};
        const std::string letters = relatedKey(text::lettersOf(word, language_));
        // A second, equal key would make endPart() add the same path twice to one total.
        if (letters != keys.front()) keys.push_back(letters);
        return keys;
    }

    const text::Language& language_;
    const std::vector<std::string>& own_;
    std::unordered_map<std::string, Relatedness> part_;
    RelatedWords total_;
    std::unordered_map<std::string, double> bestOf_;
};

// The entry of `part` as typed, and in lower case where that differs (a
// German noun is filed with its capital, most other words without).
std::vector<lexicon::ThesaurusTerm> entryTerms(const lexicon::MythesThesaurus& thesaurus,
                                               const std::string& part, const std::string& lower) {
    std::vector<lexicon::ThesaurusTerm> terms = thesaurus.termsOf(part);
    // Looks up the lower-case form only when it differs, or each term of the entry would come
    // twice.
    if (lower != part) {
        std::vector<lexicon::ThesaurusTerm> more = thesaurus.termsOf(lower);
        terms.insert(terms.end(), more.begin(), more.end());
    }
    return terms;
}

// One part of the text (a word, or the whole text) and its weight.
struct Part {
    // `typed` serves the lookup and the reason shown to the reader; `lower` is what the terms of
    // other entries are compared with.
    std::string typed;
    std::string lower;
    double weight;
};

// An entry that lists a part among its terms.
struct Listing {
    std::string head;
    // True when the entry marks the part as its broader term, which makes `head` a kind of the
    // part.
    bool broader;
};

// The entries that list each part, in one pass over the thesaurus.
std::vector<std::vector<Listing>> listingsOf(const lexicon::MythesThesaurus& thesaurus,
                                             const std::vector<Part>& parts) {
    std::vector<std::vector<Listing>> listings(parts.size());
    thesaurus.forEachEntry(
        [&](std::string_view head, const std::vector<lexicon::ThesaurusTerm>& terms) {
            // Renewed for each entry, so an entry that repeats a part is listed once for it, and
            // the first matching term decides whether it is broader.
            std::vector<bool> listed(parts.size(), false);
            for (const lexicon::ThesaurusTerm& term : terms) {
                const std::string lower = lowerCase(term.text);
                for (std::size_t i = 0; i < parts.size(); ++i)
                    if (!listed[i] && lower == parts[i].lower) {
                        listed[i] = true;
                        listings[i].push_back({std::string(head), term.broader});
                    }
            }
        });
    return listings;
}

// The part's own entry counts more than entries that merely list it, and broader or narrower terms
// less than synonyms in either direction. For a part of weight 0.5 a synonym of its entry scores
// 0.5 and a broader term 0.3; the head of an entry listing it scores 0.4 as a synonym and 0.35 as
// a kind of it.
void reachFrom(const lexicon::MythesThesaurus& thesaurus, const Part& part,
               const std::vector<Listing>& listings, Scores& scores) {
    for (const lexicon::ThesaurusTerm& term : entryTerms(thesaurus, part.typed, part.lower))
        scores.reach(term.text, part.weight * (term.broader ? 0.6 : 1.0),
                     (term.broader ? "a broader term of " : "synonym of ") + part.typed);
    for (const Listing& listing : listings)
        scores.reach(listing.head, part.weight * (listing.broader ? 0.7 : 0.8),
                     (listing.broader ? "a kind of " : "synonym of ") + part.typed);
    scores.endPart();
}

}  // namespace

std::vector<std::string> thesaurusLines(const lexicon::MythesThesaurus& thesaurus,
                                        std::string_view word) {
    constexpr std::size_t kMostTerms = 12;
    const std::string spelled(word);
    const std::vector<lexicon::ThesaurusTerm> terms =
        entryTerms(thesaurus, spelled, lowerCase(spelled));
    std::string synonyms, broader;
    std::size_t synonymCount = 0, broaderCount = 0;
    for (const lexicon::ThesaurusTerm& term : terms) {
        // Both references follow the term's kind, so each line has its own count and many synonyms
        // cannot crowd out the broader terms.
        std::string& line = term.broader ? broader : synonyms;
        std::size_t& count = term.broader ? broaderCount : synonymCount;
        if (count++ >= kMostTerms || line.find(term.text) != std::string::npos) continue;
        (line += line.empty() ? "" : ", ") += term.text;
    }
    std::vector<std::string> lines;
    if (!synonyms.empty()) lines.push_back("synonyms: " + synonyms);
    if (!broader.empty()) lines.push_back("broader terms: " + broader);
    return lines;
}

RelatedWords thesaurusRelated(const lexicon::MythesThesaurus& thesaurus,
                              const text::Language& language, std::string_view text) {
    const std::vector<std::string> words = contentWords(text, language);
    const std::vector<std::string> own = lowerCased(words);
    std::vector<Part> parts;
    // "oiseau de nuit" gives the whole text at 1.5, "oiseau" at 1.0 and "nuit" at 0.5. With a
    // single content word the whole text is left out, as it would mostly count that word twice.
    if (words.size() > 1) parts.push_back({std::string(text), lowerCase(text), 1.5});
    for (std::size_t i = 0; i < words.size(); ++i)
        parts.push_back({words[i], own[i], i == 0 ? 1.0 : 0.5});
    // Gathered for all parts together, because finding them means walking the entire thesaurus.
    // listings[i] belongs to parts[i].
    const std::vector<std::vector<Listing>> listings = listingsOf(thesaurus, parts);
    Scores scores(language, own);
    for (std::size_t i = 0; i < parts.size(); ++i)
        reachFrom(thesaurus, parts[i], listings[i], scores);
    return scores.take();
}

// No value means that the search could not be made, with `error` set; an empty result means that
// it was made and found nothing.
std::optional<RelatedWords> relatedInLanguage(const text::Language& language, std::string_view text,
                                              std::string& error) {
    if (language.thesaurus.empty()) {
        error = "no thesaurus of the language " + language.code + " is known";
        return std::nullopt;
    }
    const std::optional<lexicon::MythesThesaurus> thesaurus =
        lexicon::MythesThesaurus::open(std::string(language.thesaurus), error);
    if (!thesaurus) {
        // Appends, so the reason given by open() stays at the front of the message.
        error += "; --means in " + std::string(language.name) + " needs the Debian package " +
                 std::string(language.thesaurusPackage);
        return std::nullopt;
    }
    return thesaurusRelated(*thesaurus, language, text);
}

}  // namespace lettrix::meaning
