#include "SourceCriteria.h"

#include <utility>

#include "WordMatcher.h"

namespace lettrix::explain {

WordTest readByScan(WordTest visited, int stretchLetter) {
    if (stretchLetter <= 0) return visited;
    SearchCriteria firstLetter;
    firstLetter.positionLocks = {{static_cast<char>('a' + stretchLetter - 1), 1}};
    return [visited = std::move(visited), lock = WordMatcher(firstLetter)](std::string_view word) {
        return visited(word) || !lock.matches(word);
    };
}

Criterion sourceCriterion(WordSource source) {
    Criterion criterion;
    criterion.okText = "in " + source.name;
    const WordTest read = [holds = source.holds, read = source.read](std::string_view word) {
        return holds(word) && (!read || read(word));
    };
    criterion.parts.push_back(
        {read, [source = std::move(source)](std::string_view word) -> std::string {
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

Criterion commonCriterion(int limit, std::function<int(std::string_view)> levelOf) {
    Criterion criterion{"--common " + std::to_string(limit), {}};
    criterion.parts.push_back(
        {[limit, levelOf](std::string_view word) { return levelOf(word) <= limit; },
         [levelOf](std::string_view word) {
             return std::string(word) + " is level " + std::to_string(levelOf(word));
         }});
    return criterion;
}

}  // namespace lettrix::explain
