#include "WordLookup.h"

namespace lettrix {

bool WordLookup::contains(std::string_view key) const noexcept {
    if (key.empty() || key.front() < 'a' || key.front() > 'z') return false;
    const int count = words_.count();
    const int letter = LetterIndex::entryOf(key.front());
    int lo = index_[letter];
    int hi = key.front() < 'z' ? index_[letter + 1] : count;

    while (hi - lo > 4) {
        const int mid = lo + (hi - lo) / 2;
        if (key <= words_[mid]) {
            hi = mid;
        } else {
            lo = mid;
        }
    }

    const int first = lo > 4 ? lo - 2 : 1;
    const int last = hi < count - 4 ? hi + 2 : count;
    for (int i = first; i <= last; ++i) {
        if (words_[i] == key) return true;
    }
    return false;
}

}  // namespace lettrix
