/*
 * Stores words end to end and settles inOrder_ on the way: append compares each new word with the
 * last one, one constructor checks a finished buffer, and the other takes its maker's answer. Once
 * append has cleared the flag, no later append sets it again.
 */
#include "wordlist/WordList.h"

#include <utility>

namespace lettrix {

bool WordList::append(std::string_view word) {
    if (full()) return false;
    // Runs before the word is stored, while count() is still the position of its predecessor.
    if (count() > 0 && outOfOrder(this->word(count()), word)) inOrder_ = false;
    bytes_.append(word);
    // One word's end is the next one's start: after "ab" and "cat", starts_ holds 0, 0, 2, 5.
    starts_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    return true;
}

WordList::WordList(std::string bytes, std::vector<std::uint32_t> starts)
    : bytes_(std::move(bytes)), starts_(std::move(starts)) {
    // Plain locals, so the loop keeps them in registers.
    OrderCheck order;
    const char* const data = bytes_.data();
    const char* const end = data + bytes_.size();
    const std::uint32_t* const bounds = starts_.data();
    const int words = count();
    // One word out of order settles the answer, so the rest need no look.
    for (int i = 1; i <= words && order.inOrder(); ++i)
        order.add({data + bounds[i], bounds[i + 1] - bounds[i]}, end);
    inOrder_ = order.inOrder();
}

WordList::WordList(std::string bytes, std::vector<std::uint32_t> starts, bool inOrder)
    : bytes_(std::move(bytes)), starts_(std::move(starts)), inOrder_(inOrder) {}

std::size_t WordList::memoryBytes() const noexcept {
    return bytes_.capacity() + starts_.capacity() * sizeof(std::uint32_t);
}

}  // namespace lettrix
