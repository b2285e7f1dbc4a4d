#include "SourceCriteria.h"

#include <utility>

namespace lettrix::explain {

Criterion sourceCriterion(WordSource source) {
    Criterion criterion;
    criterion.okText = "in " + source.name;
    const WordTest read = source.read ? source.read : source.holds;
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
