/*
 * Works out what a word leaves when its first, last or middle letters go, and filters words by
 * that. The filter computes these results once, when built, and compares each candidate's letters
 * with them, so case and punctuation do not matter. It keeps the word as typed for its messages.
 */
#include "wordplay/Deletion.h"

#include <algorithm>

#include "query/Quoted.h"
#include "wordplay/ClueText.h"

namespace lettrix::wordplay {

std::string_view deletionName(DeletionKind kind) {
    switch (kind) {
        case DeletionKind::Headless:
            return "headless";
        case DeletionKind::Endless:
            return "endless";
        case DeletionKind::Heartless:
            break;
    }
    return "heartless";
}

std::vector<Deleted> deletionsOf(std::string_view word) {
    const std::string letters = lettersOf(word);
    std::vector<Deleted> deleted;
    if (letters.size() < 2) return deleted;
    deleted.push_back({letters.substr(1), DeletionKind::Headless});
    deleted.push_back({letters.substr(0, letters.size() - 1), DeletionKind::Endless});
    if (letters.size() >= 3) {
        // The one middle letter of an odd length, the two of an even one.
        const std::size_t heart = letters.size() % 2 == 1 ? 1 : 2;
        std::string rest = letters;
        // Half of what remains stays on each side: stone erases 1 letter at (5 - 1) / 2 = 2,
        // leaving stne; boat erases 2 at (4 - 2) / 2 = 1, leaving bt.
        rest.erase((letters.size() - heart) / 2, heart);
        if (!rest.empty()) deleted.push_back({std::move(rest), DeletionKind::Heartless});
    }
    return deleted;
}

DeletionFilter::DeletionFilter(std::string_view word) : word_(word), deleted_(deletionsOf(word)) {}

std::string DeletionFilter::name() const {
    return "--deletion " + query::quoted(word_);
}

bool DeletionFilter::matches(std::string_view word) const {
    const std::string letters = lettersOf(word);
    return std::any_of(deleted_.begin(), deleted_.end(),
                       [&](const Deleted& d) { return d.letters == letters; });
}

// Different deletions can leave the same letters, and the first in deletionsOf's order is then
// reported: for eee, the word ee is called headless.
std::string DeletionFilter::explain(std::string_view word) const {
    const std::string letters = lettersOf(word);
    for (const Deleted& d : deleted_)
        if (d.letters == letters) return std::string(deletionName(d.kind)) + " " + word_;
    return "not " + query::quoted(word_) + " headless, endless or heartless";
}

}  // namespace lettrix::wordplay
