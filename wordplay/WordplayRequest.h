#pragma once

#include <optional>
#include <string>

namespace lettrix::wordplay {

// The wordplay a query asks for, as typed: each helper becomes a named
// filter of the query when the run starts (some read the word list or the
// pronouncing dictionary); `cryptic` is a whole clue to read.
struct WordplayRequest {
    std::optional<std::string> hidden;      // --hidden TEXT
    std::optional<std::string> alternate;   // --alternate TEXT
    std::optional<std::string> deletion;    // --deletion WORD
    std::optional<std::string> soundsLike;  // --sounds-like WORD
    bool charade = false;                   // --charade
    bool container = false;                 // --container
    std::optional<std::string> cryptic;     // --cryptic CLUE

    // Whether some helper filter is asked for (a clue is no filter).
    bool any() const noexcept {
        return hidden || alternate || deletion || soundsLike || charade || container;
    }
    // Whether the helpers are built of the words of the whole list.
    bool readsList() const noexcept { return charade || container; }
    // Whether the helpers have an order of their own: a hidden word's,
    // spans of words first.
    bool ranks() const noexcept { return hidden.has_value(); }
};

}  // namespace lettrix::wordplay
