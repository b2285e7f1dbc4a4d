#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "meaning/MeaningText.h"

namespace lettrix::meaning {

// The word a definition asks the opposite of, as crosswords ask it: "not
// happy", "never early", "opposite of wet", "reverse of up", "antonym of
// old", "wet's opposite" ("wet" after the possessive is read). Nothing for
// any other text, or when no word is left to oppose.
std::optional<std::string> oppositeAskedFor(const MeaningText& text);

// The whole a definition asks a part of: "flower part", "ship's part",
// "part of a flower", "piece of a jigsaw". Nothing for any other text.
std::optional<std::string> wholeAskedFor(const MeaningText& text);

// The dweller a definition asks the home of: "bird's home", "home of a
// bee", "house for pigs". Nothing for any other text.
std::optional<std::string> dwellerAskedFor(const MeaningText& text);

// The adjective a definition asks the adverb of: "in a happy way", "in an
// angry manner", "in a gentle fashion". Nothing for any other text.
std::optional<std::string> mannerAskedFor(const MeaningText& text);

// The verb a definition asks the doer of: "one who sings", "person who
// teaches", "someone who steals". Nothing for any other text.
std::optional<std::string> agentAskedFor(const MeaningText& text);

// The thing a definition asks what lacks: "without hair", "lacking
// colour", "devoid of life". Nothing for any other text.
std::optional<std::string> lackAskedFor(const MeaningText& text);

// The thing a definition asks what is full of: "full of joy", "full of
// danger". Nothing for any other text.
std::optional<std::string> fullnessAskedFor(const MeaningText& text);

// Whether a definition asks for a proper name, as crosswords ask for one:
// "capital of Norway", "France's capital", "city in Italy", "river of
// Spain". WordNet's names are then answers, with or without --names.
bool nameAskedFor(const MeaningText& text);
// The same of a definition as it was typed.
bool nameAskedFor(std::string_view text);

}  // namespace lettrix::meaning
