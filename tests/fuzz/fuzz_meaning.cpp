// Arbitrary bytes as the meaning a user types, read by the meaning text
// parser and searched for in the small linked WordNet of the tests.
//
// Besides crashes and hangs it checks the parser's promises: a bounded
// number of words, each non-empty, lower case a-z with an apostrophe or
// hyphen only between letters, one content flag a word; and that the
// search never relates a word of the text itself, and gives every related
// word a positive score and a reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "lexicon/WordNet.h"
#include "meaning/GlossIndex.h"
#include "meaning/MeaningSearch.h"
#include "meaning/MeaningText.h"

namespace {

using namespace lettrix;

void check(bool condition) {
    if (!condition) std::abort();
}

bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

void checkWord(const std::string& word) {
    check(!word.empty() && word.size() <= meaning::kMaxMeaningWordLength);
    check(isLetter(word.front()) && isLetter(word.back()));
    for (std::size_t i = 0; i < word.size(); ++i)
        check(isLetter(word[i]) || ((word[i] == '\'' || word[i] == '-') && isLetter(word[i + 1]) &&
                                    isLetter(word[i - 1])));
}

struct Database {
    std::unique_ptr<lexicon::WordNet> wordnet;
    std::unique_ptr<meaning::GlossIndex> glosses;
};

const Database& database() {
    static const Database opened = [] {
        Database d;
        d.wordnet = lexicon::WordNet::open(LETTRIX_MEANING_FIXTURE).wordnet;
        if (d.wordnet)
            d.glosses =
                std::make_unique<meaning::GlossIndex>(meaning::GlossIndex::build(*d.wordnet));
        return d;
    }();
    return opened;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const meaning::MeaningText parsed = meaning::parseMeaningText(text);
    check(parsed.words.size() <= meaning::kMaxMeaningWords);
    check(parsed.content.size() == parsed.words.size());
    for (std::size_t i = 0; i < parsed.words.size(); ++i) {
        checkWord(parsed.words[i]);
        check(parsed.content[i] == !meaning::isStopWord(parsed.words[i]));
    }

    const Database& db = database();
    check(db.wordnet != nullptr);
    const auto related = meaning::MeaningSearch(*db.wordnet, db.glosses.get()).related(text);
    for (const auto& [word, relatedness] : related) {
        check(relatedness.score > 0 && !relatedness.reason.empty());
        for (std::size_t i = 0; i < parsed.words.size(); ++i)
            check(!parsed.content[i] || parsed.words[i] != word);
    }
    return 0;
}
