#pragma once

#include <optional>
#include <string>
#include <vector>

#include "search/Rgb.h"
#include "search/RunLimits.h"
#include "search/RunRecord.h"

namespace lettrix {

// Program-wide state shared by the search run and the reversal search; it
// lives from start-up to the end of the program.
struct RunState {
    // Tests pass a small limit to reach the limit stop with a short list.
    explicit RunState(int limit = kResultLimit) : resultLimit(limit) {}

    // Makes room for resultLimit - 1 words, once, when the first run starts:
    // 178,000 empty strings take 5.7 MB that start-up need not fill.
    void makeRoom() {
        const auto room = static_cast<std::size_t>(resultLimit > 1 ? resultLimit - 1 : 0);
        if (results.size() < room) results.resize(room);
    }

    bool searching = false;
    // A run stores at most resultLimit - 1 words; the word that brings
    // foundCount to resultLimit stops it.
    int resultLimit;
    // Word n found (counting from 1) is results[n - 1]. Room is made once
    // (makeRoom), so a run never grows the list; entries past foundCount keep
    // words of earlier runs, which nothing reads.
    std::vector<std::string> results;
    int foundCount = 0;
    int previousCount = 0;
    Rgb goColour;
    // The last GO run, while its words fill the view; nothing once another
    // command (the reversal search, a new word list) has replaced them.
    std::optional<RunRecord> lastRun;
};

}  // namespace lettrix
