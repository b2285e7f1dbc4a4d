#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "wordlist/WordList.h"

namespace lettrix {

// A word's hooks: the letters that make another word of the list when put
// in front of it, and those that do when put at its end, each in
// alphabetical order. "at" has bcefghkmoprstvw in front and e at the end.
struct Hooks {
    std::string front;
    std::string back;

    bool operator==(const Hooks&) const = default;
};

// The hooks of words against one list. It keeps its own set of the list's
// words, so the list may be in any order (the lookup of the reversal search
// needs a sorted one); the list must outlive it. A hook is a lower-case
// letter a-z, and the word it makes must be in the list byte for byte.
class WordHooks {
  public:
    explicit WordHooks(const WordList& words);

    Hooks of(std::string_view word) const;

  private:
    std::unordered_set<std::string_view> words_;
};

}  // namespace lettrix
