#pragma once

#include <cstdint>
#include <string_view>

namespace lettrix::lexicon {

// The definition part of a WordNet gloss: the text before its first quoted
// usage example, trimmed of spaces and the semicolon that led to the
// examples. "a feline mammal; \"the cat sat\"" gives "a feline mammal".
std::string_view glossDefinition(std::string_view gloss) noexcept;

// The gloss of the synset whose line starts at byte `offset` of a data file:
// the text after the line's "| ", or an empty view when the offset lies
// outside the file or the line there does not begin with that same offset
// (a stale or garbled index).
std::string_view synsetGloss(std::string_view dataFile, std::uint64_t offset) noexcept;

// The same for one record line read at `offset`: its gloss, or an empty view
// when the line does not begin with that offset or has no "| ".
std::string_view recordGloss(std::string_view line, std::uint64_t offset) noexcept;

// Whether a line read at `offset` is the record that starts there: a line
// that names that same offset first.
bool isRecordAt(std::string_view line, std::uint64_t offset) noexcept;

}  // namespace lettrix::lexicon
