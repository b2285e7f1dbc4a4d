#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix::explain {

// One test of a search, asked of a single word. `holds` must be the search's
// own test (its matcher given this criterion alone), never a rewrite of it:
// an explanation that disagreed with the search would be worse than none.
struct CriterionPart {
    std::function<bool(std::string_view word)> holds;
    // Why the word fails it, as a user reads it: "needs s first; crane has c".
    std::function<std::string(std::string_view word)> failure;
};

// One criterion as the user gave it: a slot, the length, a pattern, a tile
// rule. A word meets it when it meets every part. For near misses each part
// counts on its own, so that a pattern's fixed letters count one by one.
struct Criterion {
    std::string name;  // "slot 1 (position lock)", "length 5", "pattern ?r?s??e"
    std::vector<CriterionPart> parts;
    // The later parts test the first one too (a pattern's letters are only
    // placed in a word of its shape): when the first fails, only it is told.
    bool firstPartGates = false;
    // The line of a criterion met: "name: ok", or this text alone when the
    // criterion has no name ("in the word list").
    std::string okText = "ok";
    // When set, the line of the criterion met, from the word: "a kind of
    // big cat".
    std::function<std::string(std::string_view word)> okTextOf = {};
    // Asked of the word's spelling ("ice cream") rather than its letters
    // ("icecream"): the enumeration, the meaning, the level, the source.
    bool onSpelling = false;
    // A filter that narrows the words rather than describes them (the
    // meaning): a word that fails it is no near miss, however close.
    bool isFilter = false;
};

}  // namespace lettrix::explain
