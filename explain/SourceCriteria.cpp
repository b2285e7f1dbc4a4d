/*
 * Builds the criteria for where a word comes from and how common it is. A word list becomes two
 * lookups, one for membership and one for the stretch a scan read, and the source criterion joins
 * them into one test whose failure text tells the two cases apart.
 */
#include "explain/SourceCriteria.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>

#include "search/WordMatcher.h"

namespace lettrix::explain {

// With stretchLetter 3 the lock is 'c' in place 1: outside the stretch, "cat" fails but "dog"
// passes, since its first letter already accounts for its not being read. Zero or less means no
// such letter, and the plain test is returned.
WordTest readByScan(WordTest visited, int stretchLetter) {
    if (stretchLetter <= 0) return visited;
    SearchCriteria firstLetter;
    firstLetter.positionLocks = {{static_cast<char>('a' + stretchLetter - 1), 1}};
    return [visited = std::move(visited), lock = WordMatcher(firstLetter)](std::string_view word) {
        return visited(word) || !lock.matches(word);
    };
}

namespace {

using WordSet = std::unordered_set<std::string_view>;

// The words at positions first..last of the list, for a lookup per word:
// near misses ask it of every word of the list.
std::shared_ptr<const WordSet> wordsAt(const WordList& words, int first, int last) {
    // The set holds views into the list, not copies of its words. Positions count from 1 and are
    // clamped to the list, so a reversed range gives an empty set.
    auto set = std::make_shared<WordSet>();
    // Sized once: growing the table as it fills costs more than the inserts.
    set->reserve(static_cast<std::size_t>(std::max(std::min(last, words.count()) - first + 1, 0)));
    for (int i = std::max(first, 1); i <= std::min(last, words.count()); ++i)
        set->insert(words[i]);
    return set;
}

}  // namespace

WordSource wordListSource(const WordList& words, const ScanRange& range, int stretchLetter,
                          WordTest knownToWordNet) {
    const auto listed = wordsAt(words, 1, words.count());
    // A range that covers the whole list shares the first set instead of building an equal one.
    const auto read = range.first <= 1 && range.last >= words.count()
                          ? listed
                          : wordsAt(words, range.first, range.last);
    return {
        "the word list", [listed](std::string_view word) { return listed->contains(word); },
        readByScan([read](std::string_view word) { return read->contains(word); }, stretchLetter),
        std::move(knownToWordNet)};
}

Criterion sourceCriterion(WordSource source) {
    Criterion criterion;
    criterion.okText = "in " + source.name;
    criterion.onSpelling = true;
    // Copies both tests before the source is moved into the failure text below; afterwards they
    // could not be relied on. An empty read test counts the whole source as read.
    const WordTest read = [holds = source.holds, read = source.read](std::string_view word) {
        return holds(word) && (!read || read(word));
    };
    criterion.parts.push_back(
        {read, [source = std::move(source)](std::string_view word) -> std::string {
             // This runs for a word that failed, so one the source holds can only have failed the
             // read test.
             if (source.holds(word))
                 return "in " + source.name +
                        ", but outside the stretch of it the search reads (the list is out of "
                        "order)";
             std::string text = "not in " + source.name;
             if (source.knownToWordNet)
                 text += source.knownToWordNet(word) ? "; WordNet knows it"
                                                     : "; WordNet does not know it either";
             return text;
         }});
    return criterion;
}

// The limit only names the criterion; whether a level passes is decided by `allows`.
Criterion commonCriterion(int limit, std::function<int(std::string_view)> levelOf,
                          std::function<bool(int level)> allows) {
    Criterion criterion{"--common " + std::to_string(limit), {}};
    criterion.parts.push_back(
        {[levelOf, allows](std::string_view word) { return allows(levelOf(word)); },
         [levelOf](std::string_view word) {
             return std::string(word) + " is level " + std::to_string(levelOf(word));
         }});
    return criterion;
}

}  // namespace lettrix::explain
