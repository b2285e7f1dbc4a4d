// Arbitrary bytes as the word file: parse them, build the letter index and
// the lookup on the result, and ask the lookup about words of the list, their
// reversals and their neighbours. Besides crashes it checks what the rest of
// the program relies on: the capacity, the index entries and a lookup that
// never claims a word the list does not hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_set>

#include "wordlist/LetterIndex.h"
#include "wordlist/WordListLoader.h"
#include "wordlist/WordLookup.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    const lettrix::WordListLoad load = lettrix::parseWordList(bytes);
    check(load.ok());
    const lettrix::WordList& words = load.words;
    check(words.count() >= 0 && words.count() <= lettrix::WordList::kCapacity);
    check(words.word(0).empty() && words.word(words.count() + 1).empty());
    check(load.ignoredWords >= 0);

    const lettrix::LetterIndex index(words);
    check(index[0] == 0 && index[lettrix::LetterIndex::kCountEntry] == words.count());
    for (int entry = 1; entry <= 26; ++entry) {
        const int position = index[entry];
        check(position >= 0 && position <= words.count());
        if (position > 0) {
            check(!words.word(position).empty());
            check(words.word(position).front() == static_cast<char>('a' + entry - 1));
            check(entry == 1 || (index[entry - 1] > 0 && index[entry - 1] < position));
        }
    }

    std::unordered_set<std::string_view> all;
    for (int i = 1; i <= words.count(); ++i)
        all.insert(words.word(i));
    const lettrix::WordLookup lookup(words, index);
    const auto ask = [&](std::string_view key) {
        if (lookup.contains(key)) check(all.count(key) == 1);
    };
    for (int i = 1; i <= words.count(); ++i) {
        const std::string_view word = words.word(i);
        ask(word);
        std::string reversed(word.rbegin(), word.rend());
        ask(reversed);
        std::string longer(word);
        longer += 'a';
        ask(longer);
        ask(word.substr(0, word.size() / 2));
    }
    ask({});
    ask(std::string_view(bytes).substr(0, 16));
    return 0;
}
