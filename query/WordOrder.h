#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace lettrix::query {

// The orders in which found words can be shown.
enum class WordOrder {
    List,     // as found: the word list's order
    Common,   // by ascending commonness level (the most common first)
    Length,   // by ascending length
    Alpha,    // by byte order
    Longest,  // by descending length: what a player reads first after a rack
    Score,    // by descending word-game score
};

// "list", "common", "length", "alpha", "longest" or "score"; nothing for
// any other text.
std::optional<WordOrder> parseWordOrder(std::string_view name);

// Stable: ties keep the given order. levelOf is used only for Common
// (ascending level) and scoreOf only for Score (descending), once per word;
// without the one it needs, an order keeps the words as they are.
void sortWords(std::vector<std::string_view>& words, WordOrder order,
               const std::function<int(std::string_view)>& levelOf,
               const std::function<int(std::string_view)>& scoreOf = {});

}  // namespace lettrix::query
