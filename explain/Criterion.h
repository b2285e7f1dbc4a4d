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
};

}  // namespace lettrix::explain
