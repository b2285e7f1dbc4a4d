#include "WordList.h"

namespace lettrix {

bool WordList::append(std::string_view word) {
    if (full()) return false;
    bytes_.append(word);
    starts_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    return true;
}

void WordList::reserve(std::size_t words, std::size_t bytes) {
    starts_.reserve(words + 2);
    bytes_.reserve(bytes);
}

void WordList::shrinkToFit() {
    bytes_.shrink_to_fit();
    starts_.shrink_to_fit();
}

std::size_t WordList::memoryBytes() const noexcept {
    return bytes_.capacity() + starts_.capacity() * sizeof(std::uint32_t);
}

}  // namespace lettrix
