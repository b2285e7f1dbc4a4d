#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace lettrix::query {

// The orders in which found words can be shown.
enum class WordOrder {
    List,    // as found: the word list's order
    Common,  // by ascending commonness level (the most common first)
    Length,  // by ascending length
    Alpha,   // by byte order
};

// "list", "common", "length" or "alpha"; nothing for any other text.
std::optional<WordOrder> parseWordOrder(std::string_view name);

// Stable: ties keep the given order. levelOf is used only for Common
// (ascending level), once per word; without it Common keeps the order.
void sortWords(std::vector<std::string_view>& words, WordOrder order,
               const std::function<int(std::string_view)>& levelOf);

}  // namespace lettrix::query
