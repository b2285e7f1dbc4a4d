/*
 * Reduces a byte class to a few letters and a few other bytes, stored so that in() makes few
 * comparisons, or gives up when the class has no such short form.
 */
#include "query/ShortClass.h"

#include "text/Letter.h"

namespace lettrix::query {
namespace {

bool isLetter(unsigned byte) noexcept {
    return text::isLetter(static_cast<char>(byte));
}

}  // namespace

std::optional<ShortClass> ShortClass::of(const ByteClass& bytes) {
    ShortClass tested;
    std::array<char, 26> taken{};
    std::array<char, 26> lacked{};
    std::size_t takenCount = 0;
    std::size_t lackedCount = 0;
    for (char lower = 'a'; lower <= 'z'; ++lower) {
        const bool small = bytes.contains(static_cast<unsigned char>(lower));
        const bool capital = bytes.contains(static_cast<unsigned char>(text::upperCased(lower)));
        // Letters are kept in lower case only, so a class that tells the cases apart cannot be
        // stored.
        if (small != capital) return std::nullopt;
        (small ? taken[takenCount++] : lacked[lackedCount++]) = lower;
    }
    tested.allLetters_ = lackedCount == 0;
    // [^s] takes 25 letters, more than 13, so letters_ holds just the s it lacks.
    tested.lettersInverted_ = !tested.allLetters_ && takenCount > kMaxLetters;
    if (tested.lettersInverted_)
        tested.letters_ = ShortWord::Letters(std::string_view(lacked.data(), lackedCount));
    else if (!tested.allLetters_)
        tested.letters_ = ShortWord::Letters(std::string_view(taken.data(), takenCount));

    std::size_t others = 0;
    for (unsigned byte = 0; byte < 256; ++byte)
        if (!isLetter(byte) && bytes.contains(static_cast<unsigned char>(byte))) {
            // Counting goes on past the array's end, so that the total can tell all 204 others
            // from merely too many.
            if (others < kMaxOthers) tested.others_[others] = static_cast<char>(byte);
            ++others;
        }
    tested.allOthers_ = others == 256 - 52;
    if (!tested.allOthers_ && others > kMaxOthers) return std::nullopt;
    tested.otherCount_ = tested.allOthers_ ? 0 : others;
    return tested;
}

}  // namespace lettrix::query
