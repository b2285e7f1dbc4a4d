#include "explain/QueryWords.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "explain/QueryExplainer.h"
#include "query/QueryPhrases.h"
#include "search/ScanChoice.h"
#include "text/Fold.h"
#include "wordlist/LetterCase.h"

namespace lettrix::explain {
namespace {

// The words held whole, by their spellings: a set, or a list of another
// language than English (two spellings of the same letters, côte and côté,
// are two words).
WordSource heldSource(const HeldWords& source) {
    auto held = std::make_shared<std::unordered_set<std::string_view>>(source.words.begin(),
                                                                       source.words.end());
    return {source.name, [held](std::string_view word) { return held->contains(word); }, {}, {}};
}

WordSource listSource(const query::CompiledQuery& query, const QueryWords& words) {
    const WordList& list = *words.source.list;
    const ScanRange range = words.source.range
                                ? *words.source.range
                                : chooseScan(query.grid().slots, query.prepared().options,
                                             LetterIndex(list), list.count(), 0);
    return wordListSource(list, range, query.stretchLetter(), words.knownToWordNet);
}

// --phrases: WordNet's phrases are read besides the list, whole.
using PhraseLetters = std::unordered_map<std::string_view, std::string_view>;

WordSource withPhrases(WordSource list, std::shared_ptr<const PhraseLetters> phrases) {
    list.name += " or WordNet's phrases";
    list.holds = [holds = std::move(list.holds), phrases](std::string_view word) {
        return holds(word) || phrases->contains(word);
    };
    if (list.read)
        list.read = [read = std::move(list.read), phrases](std::string_view word) {
            return phrases->contains(word) || read(word);
        };
    return list;
}

// The query of the phrase anagrams alone: the anagram's letters, the
// enumeration, the number of words; no other criterion. A --min-word or a
// --must is a criterion of its own, unless `restricted`: the search without
// it writes every phrase it writes, in the same words and order, and more.
query::CompiledQuery lettersAlone(const query::CompiledQuery& query, bool restricted = false) {
    query::CompiledQuery letters;
    for (const query::LetterTiles& tiles : query.filter().tiles())
        if (tiles.rule() == query::TileRule::Anagram) letters.add(tiles);
    if (query.enumeration()) letters.setEnumeration(*query.enumeration());
    query::WordSourceRequest source = query.source();
    source.maxPhrases.reset();
    if (!restricted) {
        source.mustHold.clear();
        if (source.minWordLetters) source.minWordLetters = 1;
    }
    letters.setSource(source);
    return letters;
}

// Every phrase the search of the letters alone writes, found once at the
// first question; past kMostHeld of them, a phrase not held is asked of the
// search on its own.
class WrittenPhrases {
  public:
    static constexpr std::size_t kMostHeld = 200000;

    WrittenPhrases(query::CompiledQuery letters, std::vector<std::string_view> words)
        : letters_(std::move(letters)), words_(std::move(words)) {}

    bool writes(std::string_view phrase) {
        if (!read_) readAll();
        if (held_.contains(std::string(phrase))) return true;
        if (!full_) return false;
        query::PhraseRequest one = query::phraseRequestOf(letters_);
        one.maxResults = 1;
        return query::findPhraseAnagrams(
                   one, words_, [phrase](std::string_view written) { return written == phrase; },
                   [](std::string_view) {})
                   .found == 1;
    }

  private:
    void readAll() {
        read_ = true;
        query::PhraseRequest all = query::phraseRequestOf(letters_);
        all.maxResults = kMostHeld;
        full_ = query::findPhraseAnagrams(all, words_, {}, [this](std::string_view written) {
                    held_.emplace(written);
                }).limitReached;
    }

    query::CompiledQuery letters_;
    std::vector<std::string_view> words_;
    std::unordered_set<std::string> held_;
    bool read_ = false;
    bool full_ = false;
};

// The phrase anagrams: a phrase is among them when the search of the
// query's letters alone writes it, asked of the search itself.
Criterion phraseAnagramSource(const query::CompiledQuery& query, const QueryWords& words) {
    std::vector<std::string_view> listed = words.source.words;
    auto held =
        std::make_shared<std::unordered_set<std::string_view>>(listed.begin(), listed.end());
    auto written = std::make_shared<WrittenPhrases>(lettersAlone(query), std::move(listed));
    const auto writes = [written](std::string_view phrase) { return written->writes(phrase); };
    Criterion criterion;
    criterion.okText = "a phrase of words of " + words.source.name;
    criterion.onSpelling = true;
    criterion.parts.push_back(
        {writes, [held, name = words.source.name](std::string_view phrase) -> std::string {
             std::string missing;
             std::size_t start = 0;
             while (start <= phrase.size()) {
                 const std::size_t end = std::min(phrase.find_first_of(" -", start), phrase.size());
                 const std::string_view word = phrase.substr(start, end - start);
                 if (!word.empty() && !held->contains(word))
                     missing += (missing.empty() ? "" : ", ") + std::string(word);
                 start = end + 1;
             }
             if (!missing.empty()) return "not a phrase of " + name + ": it lacks " + missing;
             return "not a phrase the anagram search writes (its words in another order, or "
                    "another number of them)";
         }});
    return criterion;
}

// The words of a phrase as the anagram search joins them.
std::vector<std::string_view> phraseWords(std::string_view phrase) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= phrase.size()) {
        const std::size_t end = std::min(phrase.find_first_of(" -", start), phrase.size());
        if (end > start) words.push_back(phrase.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// --min-word and --must: a phrase meets one when the search of the letters
// with it alone writes the phrase.
Criterion phraseRestriction(const query::CompiledQuery& query, const QueryWords& words,
                            std::string name, const query::WordSourceRequest& restricted,
                            std::function<std::string(std::string_view)> failure) {
    query::CompiledQuery letters = lettersAlone(query);
    letters.setSource(restricted);
    auto written = std::make_shared<WrittenPhrases>(std::move(letters), words.source.words);
    Criterion criterion{std::move(name), {}};
    criterion.parts.push_back(
        {[written](std::string_view phrase) { return written->writes(phrase); },
         std::move(failure)});
    criterion.onSpelling = true;
    return criterion;
}

void addPhraseRestrictions(Explainer& explainer, const query::CompiledQuery& query,
                           const QueryWords& words) {
    const query::WordSourceRequest alone = lettersAlone(query).source();
    if (const auto least = query.source().minWordLetters) {
        query::WordSourceRequest restricted = alone;
        restricted.minWordLetters = least;
        explainer.add(phraseRestriction(
            query, words, "--min-word " + std::to_string(*least), restricted,
            [least = *least](std::string_view phrase) {
                std::string shorter;
                for (const std::string_view word : phraseWords(phrase))
                    if (word.size() < least)
                        shorter += (shorter.empty() ? "" : ", ") + std::string(word);
                return shorter.empty() ? std::string("not a phrase the search writes")
                                       : "words of fewer letters: " + shorter;
            }));
    }
    if (const std::string& must = query.source().mustHold; !must.empty()) {
        query::WordSourceRequest restricted = alone;
        restricted.mustHold = must;
        explainer.add(phraseRestriction(
            query, words, "--must " + must, restricted,
            [must](std::string_view) { return must + " is not one of its words"; }));
    }
}

// A search of phrases stops after --max-results of them: a phrase that meets
// every criterion but comes later is not listed, and is told so. The
// phrases listed are the search's own, found once at the first question.
Criterion listedPhrases(const query::CompiledQuery& query, const QueryWords& words) {
    struct Listed {
        bool read = false;
        std::unordered_set<std::string> phrases;
    };
    auto listed = std::make_shared<Listed>();
    const std::size_t most = *query.source().maxPhrases;
    auto written = std::make_shared<WrittenPhrases>(lettersAlone(query, true), words.source.words);
    const auto holds = [listed, written, &query, levelOf = words.levelOf,
                        all = words.source.words](std::string_view phrase) {
        // A phrase another criterion or the source rules out is told there.
        if (!query.matches(phrase, levelOf) || !written->writes(phrase)) return true;
        if (!listed->read) {
            listed->read = true;
            query::findQueryPhrases(query, all, levelOf, [&](std::string_view found) {
                listed->phrases.emplace(found);
            });
        }
        return listed->phrases.contains(std::string(phrase));
    };
    Criterion criterion{"--max-results " + std::to_string(most), {}};
    criterion.parts.push_back({holds, [most](std::string_view) {
                                   return "the search stops after the first " +
                                          std::to_string(most) + " phrases, before this one";
                               }});
    criterion.onSpelling = true;
    return criterion;
}

}  // namespace

HeldWords heldWordsOf(const lettrix::WordSource& source) {
    return {source.name(),     source.views(),    source.list(), source.isSet(),
            source.language(), source.encoding(), std::nullopt};
}

Explainer explainerFor(const query::CompiledQuery& query, const QueryWords& words) {
    Explainer explainer = queryExplainer(query, words.levelOf);
    if (query.source().phraseAnagrams) {
        explainer.add(phraseAnagramSource(query, words));
        addPhraseRestrictions(explainer, query, words);
        if (query.source().maxPhrases) explainer.add(listedPhrases(query, words));
        return explainer;
    }
    if (const text::Language& language = words.source.language; !language.english()) {
        // The criteria of letters are asked of the word's letters, as the
        // search asks them; the source, of its spelling.
        explainer.setLetters([language, encoding = words.source.encoding](std::string_view word) {
            return text::lettersOf(word, language, encoding);
        });
        explainer.add(sourceCriterion(heldSource(words.source)));
        return explainer;
    }
    if (words.source.isSet) {
        explainer.add(sourceCriterion(heldSource(words.source)));
        return explainer;
    }
    WordSource list = listSource(query, words);
    if (words.phrases) {
        auto phrases = std::make_shared<PhraseLetters>();
        for (const lexicon::Phrase& phrase : *words.phrases)
            phrases->emplace(phrase.text, phrase.letters);
        explainer.setLetters([phrases, held = list.holds](std::string_view spelling) {
            const auto found = phrases->find(spelling);
            if (found == phrases->end() || held(spelling)) return std::string(spelling);
            return std::string(found->second);
        });
        list = withPhrases(std::move(list), phrases);
    }
    explainer.add(sourceCriterion(std::move(list)));
    return explainer;
}

void forEachCandidate(const query::CompiledQuery& query, const QueryWords& words,
                      const std::function<void(std::string_view)>& each) {
    if (query.source().phraseAnagrams) {
        query::PhraseRequest all = query::phraseRequestOf(lettersAlone(query));
        all.maxResults = WrittenPhrases::kMostHeld;
        query::findPhraseAnagrams(all, words.source.words, {}, each);
        return;
    }
    for (const std::string_view word : words.source.words)
        each(word);
    if (words.phrases)
        for (const lexicon::Phrase& phrase : *words.phrases)
            each(phrase.text);
}

std::string wordAsked(const query::CompiledQuery& query, const QueryWords& words,
                      const std::string& word) {
    bool exact = false;
    std::optional<std::string> other;
    forEachCandidate(query, words, [&](std::string_view candidate) {
        if (candidate == word) exact = true;
        if (exact || other || candidate.size() != word.size()) return;
        if (std::equal(word.begin(), word.end(), candidate.begin(),
                       [](char a, char b) { return lowerCased(a) == lowerCased(b); }))
            other.emplace(candidate);
    });
    return exact || !other ? word : *other;
}

}  // namespace lettrix::explain
