#pragma once

#include <optional>
#include <string>

namespace lettrix::cli {

// The wordplay options of lettrix-find, as typed: each helper is a
// criterion of the query, made when the run starts (some read the word
// list or the pronouncing dictionary); --cryptic reads a whole clue.
struct WordplayRequest {
    std::optional<std::string> hidden;      // --hidden TEXT
    std::optional<std::string> alternate;   // --alternate TEXT
    std::optional<std::string> deletion;    // --deletion WORD
    std::optional<std::string> soundsLike;  // --sounds-like WORD
    bool charade = false;                   // --charade
    bool container = false;                 // --container
    std::optional<std::string> cryptic;     // --cryptic CLUE

    // Whether some helper criterion is given (--cryptic is a command, not one).
    bool any() const noexcept {
        return hidden || alternate || deletion || soundsLike || charade || container;
    }
};

}  // namespace lettrix::cli
