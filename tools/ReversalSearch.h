#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "search/ResultOutput.h"
#include "search/RunState.h"
#include "search/RunWindow.h"
#include "tools/WordFilter.h"
#include "wordlist/WordList.h"
#include "wordlist/WordLookup.h"

namespace lettrix {

// Whether a word read backwards is itself a word of the list, as the lookup
// answers it. A reversal that does not begin with a..z (the empty word, a
// word ending in a capital or a digit) is never a word.
//
// Most reversals are no word at all; the filter turns those away before the
// lookup, which then runs for a few percent of the list only. The answer is
// the lookup's, since the lookup finds nothing that is not a word. The
// reversal is built in one buffer kept between calls, so testing a whole
// list costs no allocation per word.
class ReversalTest {
  public:
    ReversalTest(const WordList& words, const WordLookup& lookup)
        : lookup_(lookup), filter_(words) {}

    bool operator()(std::string_view word) {
        reversal_.assign(word.rbegin(), word.rend());
        return filter_.mayContain(reversal_) && lookup_.contains(reversal_);
    }

  private:
    const WordLookup& lookup_;
    WordFilter filter_;
    std::string reversal_;
};

// The words of the list, in list order, whose reversal is also a word.
std::vector<std::string> reversalWords(const WordList& words, const WordLookup& lookup);

// The hidden `backward` button's click handler: lists the reversal words in
// the results view, storing them in state.results and yielding to the window
// after each one, redraws the progress every kProgressInterval words, and at
// the end offers "Search within this set." for them. It has no run flag and
// cannot be stopped; `searching` and `foundCount` are left alone.
void runReversalSearch(const WordList& words, const WordLookup& lookup, RunState& state,
                       ResultOutput& output, RunWindow& window);

}  // namespace lettrix
