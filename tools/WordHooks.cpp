/*
 * Finds hooks by trying each letter a-z at either end of a word against a hash set of the list.
 */
#include "tools/WordHooks.h"

namespace lettrix {

WordHooks::WordHooks(const WordList& words) {
    words_.reserve(static_cast<std::size_t>(words.count()));
    for (int i = 1; i <= words.count(); ++i)
        words_.insert(words[i]);
}

Hooks WordHooks::of(std::string_view word) const {
    Hooks hooks;
    // One buffer with room for the letter on either side.
    std::string made(1, ' ');
    made += word;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        made.front() = letter;
        if (words_.contains(made)) hooks.front += letter;
    }
    // For "at" the buffer goes from "zat" to "at", then to "at ", whose last byte the next loop
    // replaces.
    made.erase(0, 1);
    made.push_back(' ');
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        made.back() = letter;
        if (words_.contains(made)) hooks.back += letter;
    }
    return hooks;
}

}  // namespace lettrix
