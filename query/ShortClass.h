#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "query/ByteClass.h"
#include "wordlist/ShortWord.h"

namespace lettrix::query {

// A pattern position's class, asked of every byte of a short word at once
// (ShortWord): which of its bytes the class takes, as a bit mask. A class
// of a pattern is nearly always made of letters in either case, perhaps
// with every other byte ([^s], ?) or a few of them (a hyphen); each letter
// is one comparison of all the bytes, so a class of many letters is tested
// through the few it lacks.
class ShortClass {
  public:
    static constexpr std::size_t kMaxLetters = 13;
    static constexpr std::size_t kMaxOthers = 3;

    // Nothing for a class this cannot test: one that takes a letter in one
    // case only, or more than kMaxOthers but not all of the other bytes.
    static std::optional<ShortClass> of(const ByteClass& bytes);

    std::uint32_t in(const ShortWord& word) const noexcept {
        std::uint32_t taken = 0;
        if (allLetters_)
            taken = word.letters();
        else if (lettersInverted_)
            taken = word.letters() & ~word.anyLetter(letters_);
        else
            taken = word.anyLetter(letters_);
        if (allOthers_) return taken | (word.all() & ~word.letters());
        for (std::size_t i = 0; i < otherCount_; ++i)
            taken |= word.bytesEqual(others_[i]);
        return taken;
    }

  private:
    ShortWord::Letters letters_;
    bool lettersInverted_ = false;  // letters_ are those the class lacks
    bool allLetters_ = false;
    std::array<char, kMaxOthers> others_{};
    std::size_t otherCount_ = 0;
    bool allOthers_ = false;
};

}  // namespace lettrix::query
