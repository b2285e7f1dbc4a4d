#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/WordHooks.h"
#include "wordlist/WordList.h"

namespace lettrix {
namespace {

// Unsorted on purpose, with a capital, an apostrophe and a word that is a
// hook of nothing.
WordList hookList() {
    WordList words;
    for (const char* word : {"cat", "at", "scat", "bat", "cats", "ate", "Oat", "eat", "ats", "a",
                             "as", "ta", "tat", "cat's", "zzz", "chat"})
        words.append(word);
    return words;
}

TEST(WordHooks, FrontAndBackLettersThatMakeWords) {
    const WordList words = hookList();
    const WordHooks hooks(words);
    const struct {
        const char* word;
        Hooks want;
    } cases[] = {
        {"at", {"bcet", "es"}}, {"cat", {"s", "s"}}, {"a", {"t", "st"}},
        {"zzz", {"", ""}},      {"ca", {"", "t"}},  // a hook may make a word of one that is none
        {"cat'", {"", "s"}},                        // as written, byte for byte
        {"", {"a", "a"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hooks.of(c.word), c.want) << c.word;
}

TEST(WordHooks, CapitalsAreNotLowerCase) {
    const WordList words = hookList();
    // "Oat" is in the list, "oat" is not: hooks are lower-case letters.
    EXPECT_EQ(WordHooks(words).of("at").front.find('o'), std::string::npos);
}

}  // namespace
}  // namespace lettrix
