#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "lexicon/CommonnessLevels.h"

namespace lettrix::lexicon {

// The commonness levels of a few words, without building the table of all
// 250,000: the file is read whole (one read), and each word is found by a
// binary search over its lines, whose line alone is then parsed. A search by
// meaning ranks a few hundred words, and breaking their ties this way costs
// a fraction of building the whole table.
//
// It needs the file in order, as it is written: a file found out of order at
// a sample of its lines is not searched, and the caller builds the whole
// table, which sorts any file.
class CommonnessSearch {
  public:
    // Nothing when the file cannot be searched: missing, unreadable, binary,
    // out of order, or without a valid line at its start. The whole table
    // then says why, in the words of loadCommonness.
    static std::optional<CommonnessSearch> open(const std::filesystem::path& file);

    // As CommonnessLevels::levelOf gives it for a file in order.
    int levelOf(std::string_view word) const;

  private:
    std::shared_ptr<const void> owner_;  // keeps text_'s bytes alive
    std::string_view text_;
};

}  // namespace lettrix::lexicon
