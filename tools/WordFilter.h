#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "wordlist/WordList.h"

namespace lettrix {

// A one-hash bit set over the words of a list: a key whose bit is clear is
// certainly not a word, so the exact (and slower) lookup can be skipped for
// it. A set bit proves nothing. Built in one pass over the list; about 16
// bits per word keep the share of keys let through in vain near 6%.
class WordFilter {
  public:
    explicit WordFilter(const WordList& words);

    bool mayContain(std::string_view key) const noexcept { return bits_[slotOf(key)]; }

  private:
    std::size_t slotOf(std::string_view key) const noexcept;

    std::vector<bool> bits_;
    std::size_t mask_;
};

}  // namespace lettrix
